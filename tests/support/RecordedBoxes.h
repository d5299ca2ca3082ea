#pragma once

#include <vector>

#include "platform/system/MessageBox.h"

// While it lives, every message box is written down and answered with OK instead of shown.
class RecordedBoxes {
 public:
  RecordedBoxes() {
    SetMessageBoxAnswerer([this](const MessageBoxRecord& box) {
      boxes.push_back(box);
      return IDOK;
    });
  }
  ~RecordedBoxes() { SetMessageBoxAnswerer({}); }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  std::vector<MessageBoxRecord> boxes;
};
