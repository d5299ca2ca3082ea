/*
 * Gives milliseconds of the steady clock cut to 32 bits, or what the function set through
 * SetTickCountSource returns; source() holds that function for both.
 */
#include "platform/system/TickCount.h"

#include <chrono>

namespace {
std::function<uint32_t()>& source() {
  static std::function<uint32_t()> instance;
  return instance;
}
}  // namespace

void SetTickCountSource(std::function<uint32_t()> newSource) { source() = std::move(newSource); }

uint32_t GetTickCount() {
  if (source()) return source()();
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
