#pragma once

#include <filesystem>
#include <string_view>

// The box of a file the program could not change: `cannot` ("Cannot write file "), its path,
// then what was not done with it ("The screen saver was not installed.").
void ShowFileError(std::string_view cannot, const std::filesystem::path& path, std::string_view notDone);

// The box of every save the user asked for that lumavist.ini could not take: its path, then what
// was lost with it, as the dialog says it ("The library was not saved."). The file keeps what it
// held; the dialog decides whether it stays open.
void ShowSettingsFileError(std::string_view notSaved);
