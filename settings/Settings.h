#pragma once

#include <array>
#include <string>
#include <string_view>

class ProfileDocument;

// Every key of the sections MainSetup, Setup, Effects and CD Audio of lumavist.ini, with the
// default each of its readers uses, in one table (kSettingTable below). Readers default
// differently (a slide window shows each picture for 1 second when nothing is set, the main dialog
// proposes 10), so a read names the key and the reader:
//
//   const unsigned seconds = ReadSettingNumber({Setting::MainSetupDisplayInterval, SettingReader::SlideWindow});
//   const bool fit = ReadSettingFlag({Setting::SetupAutoSize, SettingReader::ScreenSaver});
//   const std::string library = ReadSettingText({Setting::SetupCurrentLibrary, SettingReader::SetupDialog});
//   if (!WriteSetting(Setting::SetupDisplayInterval, typedText)) ...  // as typed, trimmed
//   if (!WriteSetting(Setting::SetupAutoSize, checked)) ...           // in decimal: "1", "0"
//
// A write is false when the file cannot take it, and its caller has to act on that.
//
// A key and reader that the table does not pair fail to compile, so a new reader adds its row
// here first. The file is read at every call: there is no cache, and a value written by another
// window or process is seen at the next read.
//
// Texts are read whole (a path or a name is never cut); numbers are unsigned 16-bit, a flag is
// any non-zero number. Names: keys of MainSetup and Setup carry their section as a prefix (both
// sections have a DisplayInterval); keys of Effects and CD Audio are named as the file names them.

inline constexpr std::string_view kSettingsFileName = "lumavist.ini";

enum class Setting {
  MainSetupDisplayInterval,
  MainSetupAutoSize,
  MainSetupPictures,
  MainSetupSoundEnabled,
  MainSetupDisplayFileNames,
  MainSetupDisplayMode,
  MainSetupUpdateMode,
  MainSetupCurrentLibrary,
  MainSetupNextFile,
  MainSetupPalette,
  MainSetupClearScreen,
  MainSetupClear,
  SetupDisplayInterval,
  SetupAutoSize,
  SetupSetWallpaper,
  SetupPictures,
  SetupSoundEnabled,
  SetupDisplayFileNames,
  SetupCurrentLibrary,
  SetupNextFile,
  SetupCurrentDirectory,
  SetupAllowDuplicates,
  EffectsOrder,
  EffectSpeed,
  SelectedEffects,
  PlayOrder,
  ResumeMode,
  CDIdent,
  LastPosition,
};

enum class SettingReader {
  None,
  MainDialog,
  SlideWindow,
  SetupDialog,
  ScreenSaver,
  NextFileStep,  // the screen saver's next-file cursor
  LibraryEditor,
  EffectsDialog,
  EffectList,  // the one reader of the selected effects, for the dialog and both show windows
  CdAudioDialog,
  CdPlayer,
  PaletteDialog,
};

// A reader's default: a fixed text, or one computed at the time of reading.
struct SettingDefault {
  SettingReader reader = SettingReader::None;
  std::string_view text;
  std::string (*computed)() = nullptr;
};

struct SettingSpec {
  Setting setting;
  std::string_view section;
  std::string_view key;
  std::array<SettingDefault, 3> defaults;
};

// The directory the library editor shows when it has not shown one yet: the user's pictures
// directory, or home when there is none.
std::string DefaultPictureDirectory();

namespace setting_table {
using enum SettingReader;
// clang-format off
inline constexpr SettingSpec kRows[] = {
    {Setting::MainSetupDisplayInterval,  "MainSetup", "DisplayInterval",  {{{MainDialog, "10"}, {SlideWindow, "1"}}}},
    {Setting::MainSetupAutoSize,         "MainSetup", "AutoSize",         {{{MainDialog, "0"}, {SlideWindow, "0"}}}},
    {Setting::MainSetupPictures,         "MainSetup", "Pictures",         {{{MainDialog, "1"}, {SlideWindow, "0"}}}},
    {Setting::MainSetupSoundEnabled,     "MainSetup", "SoundEnabled",     {{{MainDialog, "0"}, {SlideWindow, "0"}}}},
    {Setting::MainSetupDisplayFileNames, "MainSetup", "DisplayFileNames", {{{MainDialog, "0"}, {SlideWindow, "0"}}}},
    {Setting::MainSetupDisplayMode,      "MainSetup", "DisplayMode",      {{{MainDialog, "1"}}}},
    {Setting::MainSetupUpdateMode,       "MainSetup", "UpdateMode",       {{{MainDialog, "1"}}}},
    {Setting::MainSetupCurrentLibrary,   "MainSetup", "CurrentLibrary",   {{{MainDialog, "L0"}, {SlideWindow, "(Empty)"}}}},
    {Setting::MainSetupNextFile,         "MainSetup", "NextFile",         {}},  // written, never read
    {Setting::MainSetupPalette,          "MainSetup", "Palette",          {{{PaletteDialog, "0"}, {SlideWindow, "0"}, {ScreenSaver, "0"}}}},
    {Setting::MainSetupClearScreen,      "MainSetup", "ClearScreen",      {{{PaletteDialog, "0"}, {SlideWindow, "0"}, {ScreenSaver, "0"}}}},
    {Setting::MainSetupClear,            "MainSetup", "Clear",            {{{SlideWindow, "0"}}}},  // read, never written
    {Setting::SetupDisplayInterval,      "Setup",     "DisplayInterval",  {{{SetupDialog, "10"}, {ScreenSaver, "1"}}}},
    {Setting::SetupAutoSize,             "Setup",     "AutoSize",         {{{SetupDialog, "0"}, {ScreenSaver, "0"}}}},
    {Setting::SetupSetWallpaper,         "Setup",     "SetWallpaper",     {{{SetupDialog, "0"}, {ScreenSaver, "0"}}}},
    {Setting::SetupPictures,             "Setup",     "Pictures",         {{{SetupDialog, "1"}, {ScreenSaver, "0"}}}},
    {Setting::SetupSoundEnabled,         "Setup",     "SoundEnabled",     {{{SetupDialog, "0"}, {ScreenSaver, "0"}}}},
    {Setting::SetupDisplayFileNames,     "Setup",     "DisplayFileNames", {{{SetupDialog, "0"}, {ScreenSaver, "0"}}}},
    {Setting::SetupCurrentLibrary,       "Setup",     "CurrentLibrary",   {{{SetupDialog, "L0"}, {NextFileStep, "(Empty)"}}}},
    {Setting::SetupNextFile,             "Setup",     "NextFile",         {{{NextFileStep, "1"}}}},
    {Setting::SetupCurrentDirectory,     "Setup",     "CurrentDirectory", {{{LibraryEditor, {}, &DefaultPictureDirectory}}}},
    {Setting::SetupAllowDuplicates,      "Setup",     "AllowDuplicates",  {{{LibraryEditor, "0"}}}},
    {Setting::EffectsOrder,              "Effects",   "EffectsOrder",     {{{EffectsDialog, "1"}, {SlideWindow, "1"}, {ScreenSaver, "1"}}}},
    {Setting::EffectSpeed,               "Effects",   "EffectSpeed",      {{{EffectsDialog, "150"}, {SlideWindow, "150"}, {ScreenSaver, "150"}}}},
    {Setting::SelectedEffects,           "Effects",   "SelectedEffects",  {{{EffectList, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36"}}}},
    {Setting::PlayOrder,                 "CD Audio",  "PlayOrder",        {{{CdAudioDialog, "0"}, {CdPlayer, "0"}}}},
    {Setting::ResumeMode,                "CD Audio",  "ResumeMode",       {{{CdAudioDialog, "0"}, {CdPlayer, "0"}}}},
    {Setting::CDIdent,                   "CD Audio",  "CDIdent",          {{{CdPlayer, "Empty"}}}},
    {Setting::LastPosition,              "CD Audio",  "LastPosition",     {{{CdPlayer, "Empty"}}}},
};
// clang-format on
}  // namespace setting_table
inline constexpr const auto& kSettingTable = setting_table::kRows;

constexpr const SettingSpec& SpecOf(Setting setting) { return kSettingTable[static_cast<int>(setting)]; }

constexpr bool TableIsInEnumOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kSettingTable)); ++i)
    if (static_cast<int>(kSettingTable[i].setting) != i) return false;
  return true;
}
static_assert(TableIsInEnumOrder(), "kSettingTable rows must follow the order of enum Setting");

// Where a setting's row keeps a reader's default, or the row's number of defaults when it keeps none. An
// index, not a pointer: GCC cannot compare a pointer into the table with null at compile time once the
// sanitizers instrument the comparison.
constexpr std::size_t DefaultSlot(Setting setting, SettingReader reader) {
  const auto& defaults = SpecOf(setting).defaults;
  for (std::size_t i = 0; i < defaults.size(); ++i)
    if (defaults[i].reader == reader && reader != SettingReader::None) return i;
  return defaults.size();
}

// One read: a key and a reader that the table pairs, checked when the program is compiled.
struct SettingRead {
  consteval SettingRead(Setting key, SettingReader by) : setting(key), reader(by) {
    if (DefaultSlot(key, by) == SpecOf(key).defaults.size())
      throw "kSettingTable gives this reader no default for this key";
  }
  Setting setting;
  SettingReader reader;
};

unsigned ReadSettingNumber(SettingRead read);
bool ReadSettingFlag(SettingRead read);
std::string ReadSettingText(SettingRead read);
[[nodiscard]] bool WriteSetting(Setting setting, std::string_view text);
[[nodiscard]] bool WriteSetting(Setting setting, unsigned number);

// The same, on a document being edited in one step (EditPrivateProfile).
unsigned ReadSettingNumber(const ProfileDocument& document, SettingRead read);
std::string ReadSettingText(const ProfileDocument& document, SettingRead read);
[[nodiscard]] bool WriteSetting(ProfileDocument& document, Setting setting, std::string_view text);
