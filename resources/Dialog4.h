#pragma once

#include "platform/ui/DialogTemplate.h"

// The CD Audio dialog: whether and in which order CD tracks play behind a show, and where a show
// on the same disc starts again.
enum class CdAudioDialogControl {
  InSequence = 101,
  RandomOrder = 102,
  FromScratch = 104,
  FromTrackStart = 105,
  FromPoint = 106,
  Shade = 108,
  NoCdAudio = 109,
  Look3d = 110,
};

extern const DialogTemplate Dialog4;
