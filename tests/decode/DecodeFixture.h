#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "decode/PaletteDevice.h"
#include "support/Bytes.h"
#include "support/RecordedBoxes.h"

// Records every message box instead of showing it, and gives each test a scratch folder. The
// JPEG loader reads and sets the palette flag, so every test starts and ends on a true-colour
// screen.
class DecodeTest : public ::testing::Test, protected RecordedBoxes {
 protected:
  void SetUp() override { PaletteDevice = false; }
  void TearDown() override { PaletteDevice = false; }

  std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  std::string writeFile(const std::string& name, const Bytes& bytes) const;
  static Bytes readFile(const std::string& path);

  QTemporaryDir dir;
};
