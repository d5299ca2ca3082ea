#pragma once

#include <optional>

// A shared library opened when the program first needs it rather than at its start, so that a
// run which never needs it maps none of its pages (nor those of the libraries it pulls in).
// Once opened it stays until the process ends: its own threads and the program's static objects
// may call it up to the last moment.
class SharedLibrary {
 public:
  // Opens the library by its shared-object name; a library that is not installed, or cannot be
  // loaded, leaves this empty.
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  explicit operator bool() const { return handle_ != nullptr; }

  // Points `function` at the library's (or one of its dependencies') symbol `name`; false, and
  // null, when the library is empty or has no such symbol.
  template <typename Function>
  bool Bind(Function*& function, const char* name) const {
    function = reinterpret_cast<Function*>(symbol(name));
    return function != nullptr;
  }

 private:
  void* symbol(const char* name) const;

  void* handle_ = nullptr;
};

// Binds the member `function` of the table `functions` to the library's symbol of that name.
#define LUMAVIST_BIND(library, functions, function) (library).Bind((functions).function, #function)

// A table of a library's functions (`Functions`, one pointer member per function), filled by
// `bind` from the library `soname` on the first call; null when the library or one of the
// functions is missing. The library stays open for the rest of the run.
template <typename Functions>
const Functions* BoundFunctions(const char* soname, bool (*bind)(const SharedLibrary&, Functions&)) {
  static const std::optional<Functions> functions = [&]() -> std::optional<Functions> {
    static const SharedLibrary library(soname);
    Functions bound;
    if (!bind(library, bound)) return std::nullopt;
    return bound;
  }();
  return functions ? &*functions : nullptr;
}
