#pragma once

#include <filesystem>

// The full path of the running program's executable; empty when the system does not say.
std::filesystem::path GetModuleFileName();
