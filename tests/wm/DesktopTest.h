#pragma once

#include <gtest/gtest.h>

#include "XDesktop.h"

// A test that needs the private desktop: skipped when it could not be started.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!XDesktop::instance()) GTEST_SKIP() << XDesktop::unavailableBecause();
  }
  XDesktop& desktop() { return *XDesktop::instance(); }
};
