#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/MessageBox.h"

using Bytes = std::vector<uint8_t>;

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

void putLe(Bytes& out, uint32_t value, int bytes);
