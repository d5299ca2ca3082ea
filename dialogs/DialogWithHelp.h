#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Dialog.h"

// A dialog whose Help button opens the help file at the dialog's topic, or at its contents
// (HELP_INDEX) for a dialog without a topic of its own. When help was opened from it, the dialog
// closes the viewer again as it goes, whether by OK, Cancel or its close button.
class TDialogWithHelp : public TDialog {
 public:
  TDialogWithHelp(TWindowsObject* parent, const std::string& resourceName, uint32_t helpContext);
  TDialogWithHelp(TWindowsObject* parent, const std::string& resourceName);

  void Destroy() override;
  void Help() override;

 private:
  const unsigned helpCommand;
  const uint32_t helpContext;
  bool helpUsed = false;
};
