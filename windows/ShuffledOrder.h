#pragma once

#include <deque>

// A random order of a show's entries 1..count, walked by single steps: the walk goes through
// rounds, each a fresh permutation, so every entry comes once before any comes again, and a round
// never begins with the entry that ended the round before it (when there are two or more). The
// last three rounds walked are kept, so steps back retrace what was shown through the whole round
// before the one shown, even when a step ahead has already begun the next; back past them, and
// forward past the newest, the walk comes to fresh rounds.
class ShuffledOrder {
 public:
  // The first round begins at `first` (1-based) when it is one of the entries.
  ShuffledOrder(int count, int first);

  // Takes one step forward (+1) or back (-1) and gives the entry it lands on, 1-based; 0 when
  // there are no entries. Before the first step the walk stands just before the first round.
  int step(int direction);

 private:
  static constexpr int kRoundsKept = 3;

  // A fresh round whose entry at `place` (0 its beginning, count - 1 its end) is not `entry`.
  std::deque<int> freshRound(std::size_t place, int entry) const;

  std::size_t count_;
  std::deque<int> walk_;  // whole rounds, in the order walked
  long position_ = 0;     // in walk_
  bool begun_ = false;
};
