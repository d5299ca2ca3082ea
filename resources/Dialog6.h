#pragma once

#include "platform/ui/DialogTemplate.h"

// The slide window's Goto dialog: the library's entries, one line each.
enum class NextFileDialogControl {
  EntryList = 101,
  Look3d = 102,
  Shade = 104,
};

extern const DialogTemplate Dialog6;
