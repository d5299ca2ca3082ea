#pragma once

#include "display/effects/EffectRun.h"

// The step loops of the effects, one function each, grouped by family.

// Wipes.cpp
void FastDisplay(EffectRun& run);
void WipeLeftToRight(EffectRun& run);
void WipeRightToLeft(EffectRun& run);
void WipeTopToBottom(EffectRun& run);
void WipeBottomToTop(EffectRun& run);
void WipeInHorizontal(EffectRun& run);
void WipeOutHorizontal(EffectRun& run);
void WipeInVertical(EffectRun& run);
void WipeOutVertical(EffectRun& run);

// Zooms.cpp
void ZoomIn(EffectRun& run);
void ZoomOut(EffectRun& run);
void CrossWipe(EffectRun& run);

// Blinds.cpp
void VerticalBlinds(EffectRun& run);
void HorizontalBlinds(EffectRun& run);

// Rolls.cpp
void RollLeftToRight(EffectRun& run);
void RollRightToLeft(EffectRun& run);
void RollTopToBottom(EffectRun& run);
void RollBottomToTop(EffectRun& run);

// Slides.cpp
void SlideDown(EffectRun& run);
void SlideUp(EffectRun& run);
void SlideRight(EffectRun& run);
void SlideLeft(EffectRun& run);

// DiagonalSlides.cpp
void SlideDownAndRight(EffectRun& run);
void SlideDownAndLeft(EffectRun& run);
void SlideUpAndRight(EffectRun& run);
void SlideUpAndLeft(EffectRun& run);

// CentreSlides.cpp
void SlideVerticalToCentre(EffectRun& run);
void SlideHorizontalToCentre(EffectRun& run);
void SlideCornersToCentre(EffectRun& run);
void SlideInHorizontalThenVertical(EffectRun& run);
void SlideInVerticalThenHorizontal(EffectRun& run);

// MultipleZooms.cpp
void MultipleZoomIn(EffectRun& run);
void MultipleZoomOut(EffectRun& run);

// HalvesAndStrips.cpp
void HorizontalHalves(EffectRun& run);
void VerticalHalves(EffectRun& run);
void HorizontalStrips(EffectRun& run);
void VerticalStrips(EffectRun& run);
