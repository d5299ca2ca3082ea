/*
 * Both constructors fix the WinHelp command and topic that Help later sends, and a successful call
 * is remembered until Destroy.
 */
#include "dialogs/DialogWithHelp.h"

#include "platform/ui/Help.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpContexts.h"

TDialogWithHelp::TDialogWithHelp(TWindowsObject* parent, const std::string& resourceName, uint32_t context)
    : TDialog(parent, FindDialogTemplate(resourceName)), helpCommand(HELP_CONTEXT), helpContext(context) {}

TDialogWithHelp::TDialogWithHelp(TWindowsObject* parent, const std::string& resourceName)
    : TDialog(parent, FindDialogTemplate(resourceName)), helpCommand(HELP_INDEX), helpContext(0) {}

void TDialogWithHelp::Help() {
  if (WinHelp(this, kHelpFile, helpCommand, helpContext)) helpUsed = true;
}

void TDialogWithHelp::Destroy() {
  // The quit request names this window, so it goes out before TDialog::Destroy takes the window
  // down.
  if (helpUsed && IsWindow()) WinHelp(this, "", HELP_QUIT, 0);
  helpUsed = false;
  TDialog::Destroy();
}
