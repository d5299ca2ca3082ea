/*
 * Offers the effect table one coroutine per pattern, all with the signature its Run pointer needs.
 * A pattern takes its size and base step from the EffectRun and sends its copies through it, so
 * the same loop draws or is metered depending on how the run was built. The run is passed by
 * reference and has to outlive the steps.
 */
#pragma once

#include "display/effects/EffectRun.h"
#include "platform/ui/Steps.h"

// The step loops of the effects, one function each, grouped by family.

// Wipes.cpp
Steps<> FastDisplay(EffectRun& run);
Steps<> WipeLeftToRight(EffectRun& run);
Steps<> WipeRightToLeft(EffectRun& run);
Steps<> WipeTopToBottom(EffectRun& run);
Steps<> WipeBottomToTop(EffectRun& run);
Steps<> WipeInHorizontal(EffectRun& run);
// Its two strips start next to the middle and move out to the edges, the reverse of
// WipeInHorizontal.
Steps<> WipeOutHorizontal(EffectRun& run);
Steps<> WipeInVertical(EffectRun& run);
Steps<> WipeOutVertical(EffectRun& run);

// Zooms.cpp
Steps<> ZoomIn(EffectRun& run);
Steps<> ZoomOut(EffectRun& run);
Steps<> CrossWipe(EffectRun& run);

// Blinds.cpp
Steps<> VerticalBlinds(EffectRun& run);
Steps<> HorizontalBlinds(EffectRun& run);

// Rolls.cpp
Steps<> RollLeftToRight(EffectRun& run);
Steps<> RollRightToLeft(EffectRun& run);
Steps<> RollTopToBottom(EffectRun& run);
Steps<> RollBottomToTop(EffectRun& run);

// Slides.cpp
Steps<> SlideDown(EffectRun& run);
Steps<> SlideUp(EffectRun& run);
Steps<> SlideRight(EffectRun& run);
Steps<> SlideLeft(EffectRun& run);

// DiagonalSlides.cpp
Steps<> SlideDownAndRight(EffectRun& run);
Steps<> SlideDownAndLeft(EffectRun& run);
Steps<> SlideUpAndRight(EffectRun& run);
Steps<> SlideUpAndLeft(EffectRun& run);

// CentreSlides.cpp
Steps<> SlideVerticalToCentre(EffectRun& run);
Steps<> SlideHorizontalToCentre(EffectRun& run);
Steps<> SlideCornersToCentre(EffectRun& run);
Steps<> SlideInHorizontalThenVertical(EffectRun& run);
Steps<> SlideInVerticalThenHorizontal(EffectRun& run);

// MultipleZooms.cpp
Steps<> MultipleZoomIn(EffectRun& run);
// Makes a whole copy of its own at the end, so its table entry does not ask for one.
Steps<> MultipleZoomOut(EffectRun& run);

// HalvesAndStrips.cpp
Steps<> HorizontalHalves(EffectRun& run);
Steps<> VerticalHalves(EffectRun& run);
Steps<> HorizontalStrips(EffectRun& run);
Steps<> VerticalStrips(EffectRun& run);
