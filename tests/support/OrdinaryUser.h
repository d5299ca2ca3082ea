#pragma once

#include <pwd.h>

#include <optional>

// The ordinary user a test run by root runs a program as that will not run for root (a
// screen-saver daemon, a compositor); none when the test does not run as root, or no such user
// exists.
std::optional<passwd> OrdinaryUser();
