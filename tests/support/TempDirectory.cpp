/*
 * Ties a directory and an environment variable to the life of an object.
 */
#include "support/TempDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

TempDirectory::TempDirectory(const std::filesystem::path& parent) {
  std::string pattern = (parent / "lumavist-test-XXXXXX").string();
  // mkdtemp replaces the Xs in place, so pattern then holds the real name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // Stays empty for an unset variable, which the destructor then unsets again.
  if (const char* old = std::getenv(name)) old_ = old;
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (old_)
    setenv(name_.c_str(), old_->c_str(), 1);
  else
    unsetenv(name_.c_str());
}
