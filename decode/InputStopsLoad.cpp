#include "decode/InputStopsLoad.h"

#include "platform/ui/MessageQueue.h"

bool InputStopsLoad(bool abortOnInput) {
  const bool waiting = InputWaiting(PeekPace::Throttled);
  return waiting && abortOnInput;
}
