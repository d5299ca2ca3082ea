#pragma once

#include <string>

// The program's shared error box: system-modal, stop icon, captioned "LUMAVIST ERROR".
int reportError(const std::string& message);
