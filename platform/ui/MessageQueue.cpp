#include "platform/ui/MessageQueue.h"

bool PeekMessage(unsigned, unsigned, unsigned) { return false; }
