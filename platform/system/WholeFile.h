#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/system/FileDescriptor.h"

enum class WholeFileRead { Read, Missing, Failed };

// The whole of a regular file of at most maxSize bytes into text. Missing when neither the file
// nor a directory of its path exists; Failed for anything else that keeps it from being read.
WholeFileRead ReadWholeFile(const std::filesystem::path& path, std::string& text, std::uintmax_t maxSize);

// Where a file is replaced: a link is followed, so that the link survives the replacement (a
// dotfiles checkout, say).
std::filesystem::path ReplacementTarget(const std::filesystem::path& path);

// Replaces the file's contents with text by renaming a complete new copy ("<file>.tmp") over it,
// so that a reader sees the old text or the new, never a mix; an existing file keeps its mode.
// Callers that may race with another writer of the same file hold a lock around it. False, and
// the file as it was, when the file is read-only or the copy cannot be written or renamed.
bool ReplaceWholeFile(const std::filesystem::path& target, const std::string& text);

// The pieces, one after another, as a file's whole contents, for a file the program makes (a
// picture): a regular file, or none yet, is replaced as above (at the end of a link), so that a
// process ended while it writes leaves it complete or as it was (the copy is not made to reach the
// disk first: a crash of the system may still lose it); into anything else there (a device, a
// pipe) the pieces are written straight.
using FilePieces = std::span<const std::span<const std::uint8_t>>;
bool WriteWholeFile(const std::filesystem::path& path, FilePieces pieces);

// Copies the source over the target the same way: a complete copy, with the source's mode, renamed
// over the target. False, and the target as it was, when the source cannot be read or the copy
// cannot be written or renamed.
bool CopyWholeFile(const std::filesystem::path& source, const std::filesystem::path& target);
