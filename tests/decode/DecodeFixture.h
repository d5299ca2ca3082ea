#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/Bytes.h"
#include "support/RecordedBoxes.h"

// Records every message box instead of showing it, and gives each test a scratch folder.
class DecodeTest : public ::testing::Test, protected RecordedBoxes {
 protected:
  std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  std::string writeFile(const std::string& name, const Bytes& bytes) const;
  static Bytes readFile(const std::string& path);

  QTemporaryDir dir;
};
