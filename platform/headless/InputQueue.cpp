// Without a window system no keyboard or mouse input can wait; a yield has no system to let run.
#include "platform/ui/MessageQueue.h"

bool KeyInputWaiting(PeekPace) { return false; }

bool MouseInputWaiting(PeekPace) { return false; }
