#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/EffectPacer.h"

// Every test program runs with one QApplication on the offscreen platform, so
// window and dialog tests can create real widgets without a display. Effects run unpaced.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetEffectPacing(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
