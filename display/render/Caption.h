#pragma once

#include <string>
#include <string_view>

// The caption of a picture: its file name as the path spells it, without the directory.
// Long names stay whole.
std::string CaptionText(std::string_view path);
