#pragma once

#include <string>

enum class FileOpenResult {
  Opened,
  Missing,       // no regular file of that name: nothing there, or a FIFO, socket, device or directory
  Inaccessible,  // a regular file that cannot be opened (permissions, a link loop, an unmounted medium)
};

// Opens a library entry for reading so that the open can never wait: only a regular file opens.
// A FIFO, a socket, a device or a directory counts as Missing, as if nothing had that name, since
// opening or reading one could wait for ever and none of them holds a picture or a sound.
// Gives the descriptor, or -1 with the reason in `result`.
int OpenEntryDescriptor(const std::string& path, FileOpenResult& result);

// Opens the entry as above and closes it again at once.
FileOpenResult TestFileOpen(const std::string& path);
