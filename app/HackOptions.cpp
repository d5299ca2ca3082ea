/*
 * Separates the daemon's window options from the other arguments. TakeHackOptions rebuilds the
 * list without them, and windowNumber decides whether an ID counts; the daemon's own window is
 * read last and overrides what the options chose.
 */
#include "app/HackOptions.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

// Base 0 accepts decimal, 0x and leading-zero octal, so "010" is 8. errno is cleared first because
// strtoull sets it on overflow but does not reset it on success.
std::optional<uintptr_t> windowNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || value == 0) return std::nullopt;
  return static_cast<uintptr_t>(value);
}

bool is(const std::string& argument, const char* name) { return argument == name || argument == name + 1; }

}  // namespace

HackTarget TakeHackOptions(std::vector<std::string>& arguments, const char* daemonWindow) {
  HackTarget target;
  std::vector<std::string> rest;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0 && is(arguments[i], "--root")) {
      // A window already named stays, whereas a later --window-id replaces the root choice.
      if (target.kind == HackTarget::Kind::None) target.kind = HackTarget::Kind::Root;
      continue;
    }
    if (i > 0 && is(arguments[i], "--window-id") && i + 1 < arguments.size()) {
      if (const auto window = windowNumber(arguments[i + 1])) target = {HackTarget::Kind::Window, *window};
      // The ID is dropped from the arguments even when it is not a usable number.
      ++i;
      continue;
    }
    rest.push_back(arguments[i]);
  }
  arguments = std::move(rest);
  if (const auto window = windowNumber(daemonWindow ? daemonWindow : "")) target = {HackTarget::Kind::Window, *window};
  return target;
}
