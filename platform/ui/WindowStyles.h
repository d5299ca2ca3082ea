/*
 * Defines window and dialog style bits as masks to be combined with |.
 */
#pragma once

#include <cstdint>

// Window styles, with Windows' bit values.
constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
// Contains the WS_BORDER bit, so a test for a caption has to compare the whole mask.
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_THICKFRAME = 0x00040000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
constexpr uint32_t WS_OVERLAPPEDWINDOW = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Extended style: above every other window (the screen saver).
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;
constexpr uint32_t WS_DISABLED = 0x08000000;
// Same bit as WS_MINIMIZEBOX, as WS_TABSTOP is WS_MAXIMIZEBOX's: the meaning depends on what the
// style is applied to.
constexpr uint32_t WS_GROUP = 0x00020000;
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t DS_MODALFRAME = 0x00000080;
// The smallest int; compare with it before doing arithmetic on a position or size.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
