// Without a window system the signals keep their own action: a request to end the program ends it
// at once, so none is ever waiting.
#include "platform/ui/Termination.h"

bool TerminationRequested() { return false; }
