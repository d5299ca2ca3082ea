/*
 * Takes one entry from the screen saver's current library and moves the stored position on. The
 * choice is computed from a loaded settings document, normally inside an edit that also writes the
 * new position, otherwise from a read-only load.
 */
#include "settings/LibraryCursor.h"

#include "platform/profile/PrivateProfile.h"
#include "platform/profile/ProfileFile.h"
#include "settings/Settings.h"

namespace {

struct CursorStep {
  LibraryStep entry;
  unsigned next;
};

std::optional<CursorStep> stepOver(const ProfileDocument& document) {
  const unsigned requested = ReadSettingNumber(document, {Setting::SetupNextFile, SettingReader::NextFileStep});
  const std::string library = ReadSettingText(document, {Setting::SetupCurrentLibrary, SettingReader::NextFileStep});
  const std::vector<std::string> keys = document.GetKeys(library);
  if (keys.empty()) return std::nullopt;
  const std::size_t count = keys.size();
  // With five entries, a request of 9 becomes 1 and stores 2 next; 0 becomes 5 and stores 1.
  std::size_t position = requested;
  if (position > count) position = 1;
  if (position < 1) position = count;
  const std::size_t next = position + 1 > count ? 1 : position + 1;
  return CursorStep{{document.GetString(library, keys[position - 1], ""), count}, static_cast<unsigned>(next)};
}

}  // namespace

std::optional<LibraryStep> StepLibraryCursor() {
  std::optional<CursorStep> step;
  // Records that the callback ran, not that saving worked, so an entry already chosen is kept if
  // the save fails.
  bool stepped = false;
  EditPrivateProfile(kSettingsFileName, [&](ProfileDocument& document) {
    stepped = true;
    step = stepOver(document);
    return step && WriteSetting(document, Setting::SetupNextFile, std::to_string(step->next));
  });
  // A settings file that cannot be written (a read-only directory) still supplies entries.
  if (!stepped) {
    if (const auto document = LoadProfileDocument(ProfilePath(kSettingsFileName))) step = stepOver(*document);
  }
  if (!step) return std::nullopt;
  return std::move(step->entry);
}
