/*
 * Fixes the numbers of the library editor's addressed controls, which Dialog2.cpp pairs with their
 * layout in the template declared below.
 */
#pragma once

#include "platform/ui/DialogTemplate.h"

// The library editor.
enum class LibraryDialogControl {
  DirectoryList = 101,
  FileList = 102,
  SelectedList = 103,
  AddAll = 104,
  ClearAll = 105,
  DriveList = 106,
  LibraryName = 107,
  PathText = 108,
  Remove = 109,
  AddFile = 110,
  AllowDuplicates = 111,
  Reorder = 112,
  MoveMessage = 113,
  Preview = 114,
  Shade = 115,
  Look3d = 116,
};

extern const DialogTemplate Dialog2;
