#include <gtest/gtest.h>

#include "platform/ui/EffectPacer.h"

// The effects' copies are raster work, so this program runs without a QApplication: a yield is then the
// program's yield outside a GUI, which processes no events, and the millions of steps of the tiny areas at
// the slowest speed take seconds. Effects run unpaced.
int main(int argc, char** argv) {
  SetEffectPacing(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
