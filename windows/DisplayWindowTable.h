#pragma once

#include <array>

class TWindow;

// The open slide windows, one per slot or null. The main dialog fills and empties it; the
// application's idle action steps one occupied slot per table service.
constexpr int kDisplayWindowSlots = 8;
using DisplayWindowSlots = std::array<TWindow*, kDisplayWindowSlots>;
extern DisplayWindowSlots DisplayWindowTable;

// The slot to serve after `cursor` (-1..7): the first occupied one of cursor + 1, + 2, …
// cyclically, so that `cursor` itself is examined last; -1 when all are empty.
int NextOccupiedSlot(const DisplayWindowSlots& table, int cursor);
