#pragma once

#include <string>

#include "dialogs/DialogWithHelp.h"
#include "platform/ui/Controls.h"

// CD Audio: PlayOrder (0 no CD audio, 1 in sequence, 2 at random) and ResumeMode (0 from
// scratch, 1 from the point of interruption, 2 from the start of the interrupted track) of
// section "CD Audio". Read when the dialog opens, written by OK; the next show uses them.
class TCDAudioDialog : public TDialogWithHelp {
 public:
  TCDAudioDialog(TWindowsObject* parent, const std::string& resourceName);

  void SetupWindow() override;
  void Ok() override;

 private:
  TRadioButton* noCdAudio;
  TRadioButton* inSequence;
  TRadioButton* randomOrder;
  TRadioButton* fromScratch;
  TRadioButton* fromPoint;
  TRadioButton* fromTrackStart;
};
