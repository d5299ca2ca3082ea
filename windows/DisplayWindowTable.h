#pragma once

#include <array>

#include "platform/gdi/GdiTypes.h"

class TWindow;

// The open slide windows, one per slot or null. The main dialog fills and empties it; the
// application's idle action steps one occupied slot per table service.
constexpr int kDisplayWindowSlots = 8;
using DisplayWindowSlots = std::array<TWindow*, kDisplayWindowSlots>;

// What the show windows share, owned by the application and handed to the main dialog, the setup
// dialog and the windows they open: the display-window table, and the outer sizes of the last
// slide window and the last preview window resized normally ((0, 0) until one has been), at which
// the next one opens.
struct ShowWindows {
  DisplayWindowSlots table{};
  SIZE slideSize{0, 0};
  SIZE previewSize{0, 0};
};

// The slot to serve after `cursor` (-1..7): the first occupied one of cursor + 1, + 2, …
// cyclically, so that `cursor` itself is examined last; -1 when all are empty.
int NextOccupiedSlot(const DisplayWindowSlots& table, int cursor);
