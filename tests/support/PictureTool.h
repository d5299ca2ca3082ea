#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <string>

// What one run of the picture tool built beside the tests gave.
struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

inline ToolRun RunPictureTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(LUMAVIST_BINARY_DIR "/lumavist-picture", arguments);
  EXPECT_TRUE(tool.waitForFinished());
  return {tool.exitCode(), tool.readAllStandardOutput().toStdString(), tool.readAllStandardError().toStdString()};
}
