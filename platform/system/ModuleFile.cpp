/*
 * Asks the Linux proc file system which executable the current process is running.
 */
#include "platform/system/ModuleFile.h"

#include <system_error>

std::filesystem::path GetModuleFileName() {
  std::error_code error;
  std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : running;
}
