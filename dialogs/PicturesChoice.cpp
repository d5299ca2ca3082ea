/*
 * Maps the picture count setting to four radio buttons and back.
 */
#include "dialogs/PicturesChoice.h"

#include "platform/ui/Controls.h"

PicturesChoice::PicturesChoice(TWindowsObject* dialog, ControlId one, ControlId four, ControlId nine, ControlId random)
    : one_(new TRadioButton(dialog, one)),
      four_(new TRadioButton(dialog, four)),
      nine_(new TRadioButton(dialog, nine)),
      random_(new TRadioButton(dialog, random)) {}

void PicturesChoice::Show(unsigned pictures) {
  switch (pictures) {
    case 0: random_->Check(); break;
    case 4: four_->Check(); break;
    case 9: nine_->Check(); break;
    // A stored 7 lands here, and Chosen then gives 1, so the next save replaces the 7.
    default: one_->Check(); break;
  }
}

std::optional<unsigned> PicturesChoice::Chosen() const {
  if (one_->GetCheck() == BF_CHECKED) return 1;
  if (four_->GetCheck() == BF_CHECKED) return 4;
  if (nine_->GetCheck() == BF_CHECKED) return 9;
  if (random_->GetCheck() == BF_CHECKED) return 0;
  // An empty result keeps "no button on" apart from Random, whose value is 0.
  return std::nullopt;
}
