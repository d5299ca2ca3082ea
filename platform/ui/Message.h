#pragma once

#include <cstdint>

// A message by Windows' number and parameter layout: what the MCI layer's notifications still
// are, and how the queue's peeks name the input they ask about.
struct TMessage {
  unsigned Message = 0;
  unsigned WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

constexpr unsigned LOWORD(intptr_t value) { return static_cast<unsigned>(value) & 0xFFFF; }
constexpr unsigned HIWORD(intptr_t value) { return (static_cast<unsigned>(value) >> 16) & 0xFFFF; }

constexpr unsigned WM_NULL = 0x0000;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
// What the program posts to its own windows.
constexpr unsigned WM_USER = 0x0400;
