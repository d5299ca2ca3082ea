#pragma once

#include <array>
#include <cstdint>

// The help file the dialogs open (resources/lumavist.hlp), and the context numbers they open it
// at; the file holds a topic for each.
inline constexpr const char* kHelpFile = "lumavist.hlp";

enum HelpContext : uint32_t {
  HelpLibraryEditor = 6,
  HelpEffects = 16,
  HelpCdAudio = 17,
  HelpPalette = 18,
  HelpNextFile = 23,
  HelpSetup = 34,
};

inline constexpr std::array kHelpContexts{HelpLibraryEditor, HelpEffects,  HelpCdAudio,
                                          HelpPalette,       HelpNextFile, HelpSetup};
