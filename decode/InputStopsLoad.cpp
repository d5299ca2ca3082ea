/*
 * Polls for input, then lets a termination request stop the load regardless.
 */
#include "decode/InputStopsLoad.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/Termination.h"

bool InputStopsLoad(bool abortOnInput) {
  // Outside the condition below, so it runs whatever `abortOnInput` says.
  const bool waiting = InputWaiting(PeekPace::Throttled);
  return (waiting && abortOnInput) || TerminationRequested();
}
