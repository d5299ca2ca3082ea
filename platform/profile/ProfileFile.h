#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/profile/ProfileDocument.h"

// A profile file on disk. Readers take no lock: every write replaces the file by renaming a
// complete new copy over it, so a reader sees the old text or the new, never a mix. Writers
// serialise on an advisory lock held on "<file>.lock" beside it, which the system releases when
// a writer dies, and build the new copy in "<file>.tmp".

// Files beyond this size are not profiles this program wrote; they read as unreadable.
constexpr std::uintmax_t kMaxProfileFileSize = 64u << 20;

// The document in the file: empty when the file does not exist, nothing when it exists but
// cannot be read whole.
std::optional<ProfileDocument> LoadProfileDocument(const std::filesystem::path& path);

// Under the file's lock, runs edit on the current document and, when the edit succeeds and
// changed the text, replaces the file (creating it and its directory at need). False when the
// edit refuses, or the file cannot be read or written; the file is then left as it was.
bool EditProfileDocument(const std::filesystem::path& path, const std::function<bool(ProfileDocument&)>& edit);
