#pragma once

#include <cstdint>
#include <functional>

// Milliseconds of a monotonic clock in an unsigned 32-bit value; wraps after 49.7 days.
uint32_t GetTickCount();

// Test seam: while set, GetTickCount returns what the function gives. Empty restores the real clock.
void SetTickCountSource(std::function<uint32_t()> source);
