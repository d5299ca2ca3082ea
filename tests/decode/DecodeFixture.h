#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/Bytes.h"
#include "platform/system/MessageBox.h"

// Records every message box instead of showing it, and gives each test a scratch folder.
class DecodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxAnswerer([this](const MessageBoxRecord& box) {
      boxes.push_back(box);
      return IDOK;
    });
  }
  void TearDown() override { SetMessageBoxAnswerer({}); }

  std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
  std::string writeFile(const std::string& name, const Bytes& bytes) const;
  static Bytes readFile(const std::string& path);

  QTemporaryDir dir;
  std::vector<MessageBoxRecord> boxes;
};
