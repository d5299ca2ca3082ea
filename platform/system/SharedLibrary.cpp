#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>

// RTLD_NOW: a library that lacks a symbol it needs fails here, not in the middle of a show.
SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SharedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
