#pragma once

#include <cstdint>
#include <vector>

// One copy of an effect onto the window, after the run has cut it to the area and the picture.
struct Copy {
  int x, y, width, height, sourceX, sourceY;
};
using Step = std::vector<Copy>;

// An effect's copies onto a recording window, split into its steps at the yields. Copies after the last
// yield form a final step of their own.
class RecordedRun {
 public:
  RecordedRun(int effect, int width, int height, uint16_t speed);

  std::vector<Step> steps;
  int yields = 0;
};
