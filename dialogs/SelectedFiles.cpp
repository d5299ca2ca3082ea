/*
 * Keeps a list of paths and a count per path in step through every change.
 */
#include "dialogs/SelectedFiles.h"

bool SelectedFiles::Add(const std::string& path, bool allowDuplicates) {
  // A new path gets a zero count here, which never stays: refusal needs a count above zero.
  int& count = counts_[path];
  if (count > 0 && !allowDuplicates) return false;
  ++count;
  paths_.push_back(path);
  return true;
}

void SelectedFiles::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  const auto at = paths_.begin() + index;
  // Contains tests for the key alone, so a zero count has to be erased. The path is read here, so
  // it leaves the list afterwards.
  if (--counts_[*at] == 0) counts_.erase(*at);
  paths_.erase(at);
}

// Moving 0 to 2 in A, B, C first leaves B, C, then gives B, C, A.
void SelectedFiles::Move(int from, int to) {
  if (from < 0 || from >= Count() || to < 0 || to >= Count()) return;
  std::string moved = std::move(paths_[from]);
  paths_.erase(paths_.begin() + from);
  paths_.insert(paths_.begin() + to, std::move(moved));
}

void SelectedFiles::Clear() {
  paths_.clear();
  counts_.clear();
}
