#pragma once

#include <gtest/gtest.h>

#include "XDesktop.h"

// For a test that needs the private desktop: skips it when Xvfb or openbox is not installed, and
// fails it when they are but the desktop did not come up.
inline void RequireDesktop() {
  if (XDesktop::instance()) return;
  if (!XDesktop::installed()) GTEST_SKIP() << XDesktop::unavailableBecause();
  FAIL() << XDesktop::unavailableBecause();
}

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { RequireDesktop(); }
  XDesktop& desktop() { return *XDesktop::instance(); }
};
