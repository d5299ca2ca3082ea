#pragma once

#include <string_view>

// The box of every save the user asked for that lumavist.ini could not take: its path, then what
// was lost with it, as the dialog says it ("The library was not saved."). The file keeps what it
// held; the dialog decides whether it stays open.
void ShowSettingsFileError(std::string_view notSaved);
