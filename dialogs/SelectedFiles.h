#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// The library editor's ordered list of selected paths, which its Selected Files list shows row
// for row. It counts each path, so the duplicate test of an addition is one look-up however
// long the list grows.
class SelectedFiles {
 public:
  const std::vector<std::string>& Paths() const { return paths_; }
  int Count() const { return static_cast<int>(paths_.size()); }
  bool Contains(const std::string& path) const { return counts_.contains(path); }

  // Appends the path unless duplicates are refused and it is already there (the whole text,
  // case included); whether it was appended.
  bool Add(const std::string& path, bool allowDuplicates);
  void Remove(int index);
  // Takes the entry at `from` out and puts it in at index `to` of the shortened list.
  void Move(int from, int to);
  void Clear();

 private:
  std::vector<std::string> paths_;
  std::unordered_map<std::string, int> counts_;
};
