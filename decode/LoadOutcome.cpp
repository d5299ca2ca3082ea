/*
 * Holds what a load does between rows and at its end: polling for input and turning an outcome
 * into a picture or a message box.
 */
#include "decode/LoadOutcome.h"

#include "platform/system/MessageBox.h"
#include "platform/ui/MessageQueue.h"

namespace {

void showMemoryBox(const char* text) { MessageBox(text, "LUMAVIST ERROR", MB_SYSTEMMODAL | MB_ICONINFORMATION); }

}  // namespace

bool InputStopsLoad(bool abortOnInput) {
  // Polled before the flag is tested, because the call is also the yield: it must run even when
  // input may not stop the load.
  const bool waiting = InputWaiting(PeekPace::Throttled);
  return waiting && abortOnInput;
}

PackedDib TakeLoadedPicture(LoadOutcome outcome, PackedDib dib) {
  switch (outcome) {
    case LoadOutcome::Picture: return dib;
    case LoadOutcome::NoMemory: showMemoryBox("NOT ENOUGH MEMORY TO RUN LUMAVIST"); break;
    case LoadOutcome::NoLock: showMemoryBox("ERROR LOCKING MEMORY"); break;
    case LoadOutcome::Failed:
    case LoadOutcome::Aborted: break;
  }
  return {};
}
