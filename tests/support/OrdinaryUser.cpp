/*
 * Picks the first of two account names that exists, and only for root.
 */
#include "support/OrdinaryUser.h"

#include <unistd.h>

std::optional<passwd> OrdinaryUser() {
  if (::geteuid() != 0) return std::nullopt;
  for (const char* name : {"lumauser", "nobody"})
    if (const passwd* entry = ::getpwnam(name)) return *entry;
  return std::nullopt;
}
