#pragma once

#include <string>

// The window system's part of MessageBox: shows the box as a modal window and returns the
// button chosen. Without a GUI application, and in a program built without a window system
// (platform/headless), no box can show and it counts as answered OK.
int ShowMessageBoxWindow(const std::string& text, const std::string& caption, unsigned flags);
