/*
 * Searches the slots as a ring: 7 wraps to 0, and -1 starts there.
 */
#include "windows/DisplayWindowTable.h"

int NextOccupiedSlot(const DisplayWindowSlots& table, int cursor) {
  for (int examined = 1; examined <= kDisplayWindowSlots; ++examined) {
    const int slot = (cursor + examined) % kDisplayWindowSlots;
    if (table[slot]) return slot;
  }
  return -1;
}
