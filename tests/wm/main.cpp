#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "XDesktop.h"
#include "platform/ui/EffectPacer.h"

// These tests see the program as a user does: on a private X server of the screen size given as
// --screen=WIDTHxHEIGHT, with a window manager that frames, places and resizes windows when it
// chooses to; with --scale=N the program runs at N device pixels per unit, as on a high-density
// screen. Without Xvfb or openbox every test is skipped.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int width = 1024, height = 768;
  const char* scale = nullptr;
  bool listing = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--screen=", 9) == 0) std::sscanf(argv[i] + 9, "%dx%d", &width, &height);
    if (std::strncmp(argv[i], "--scale=", 8) == 0) scale = argv[i] + 8;
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
  }
  std::unique_ptr<QApplication> app;
  if (!listing && XDesktop::start(width, height)) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (scale) qputenv("QT_SCALE_FACTOR", scale);
    app = std::make_unique<QApplication>(argc, argv);
    SetEffectPacing(false);
  }
  const int result = RUN_ALL_TESTS();
  app.reset();
  return result;
}
