/*
 * Show notes every request, even a failed one, so Close knows to quit the viewer.
 */
#include "dialogs/DialogHelp.h"

#include "platform/ui/Help.h"
#include "resources/HelpContexts.h"

void DialogHelp::Show(unsigned command, uint32_t data) {
  WinHelp(dialog_, kHelpFile, command, data);
  used_ = true;
}

void DialogHelp::Close() {
  if (used_) WinHelp(dialog_, "", HELP_QUIT, 0);
  used_ = false;
}
