#pragma once

#include <string>
#include <string_view>

enum class FileOpenResult {
  Opened,
  Missing,       // no regular file of that name: nothing there, or a FIFO, socket, device or directory
  Inaccessible,  // a regular file that cannot be opened (permissions, a link loop, an unmounted medium)
};

// A path with a NUL in it names no file: the system would take it only up to the NUL, as the name of
// another file. Paths read from a file (the settings) can hold one, so every open or test of a
// path that may come from there asks this first.
inline bool CanNameAFile(std::string_view path) { return path.find('\0') == std::string_view::npos; }

// Opens a library entry for reading so that the open can never wait: only a regular file opens.
// A FIFO, a socket, a device or a directory counts as Missing, as if nothing had that name, since
// opening or reading one could wait for ever and none of them holds a picture or a sound; so does a
// path that cannot name a file. Gives the descriptor, or -1 with the reason in `result`.
int OpenEntryDescriptor(const std::string& path, FileOpenResult& result);

// Opens the entry as above and closes it again at once.
FileOpenResult TestFileOpen(const std::string& path);
