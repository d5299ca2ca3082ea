/*
 * Turns an effect number into its name, pattern and closing rule, and plays the entry found. Drawn
 * and metered runs both go through PlayEffect, so a charge covers the closing copy as well.
 */
#include "display/effects/EffectTable.h"

#include "display/effects/EffectPatterns.h"

namespace {
// The position in the array is the effect number, so 9 is Zoom In, and moving a row changes what
// saved selections mean. A row missing at the end would still compile and leave a null Name and
// Run.
constexpr EffectEntry EFFECTS[EFFECT_COUNT] = {
    {"Fast Display", FastDisplay, false},
    {"Wipe Left to Right", WipeLeftToRight, false},
    {"Wipe Right to Left", WipeRightToLeft, false},
    {"Wipe Top to Bottom", WipeTopToBottom, false},
    {"Wipe Bottom to Top", WipeBottomToTop, false},
    {"Wipe In Horizontal", WipeInHorizontal, true},
    {"Wipe Out Horizontal", WipeOutHorizontal, false},
    {"Wipe In Vertical", WipeInVertical, true},
    {"Wipe Out Vertical", WipeOutVertical, false},
    {"Zoom In", ZoomIn, true},
    {"Zoom Out", ZoomOut, true},
    {"Cross Wipe", CrossWipe, true},
    {"Vertical Blinds", VerticalBlinds, false},
    {"Horizontal Blinds", HorizontalBlinds, false},
    {"Roll Left to Right", RollLeftToRight, false},
    {"Roll Right to Left", RollRightToLeft, false},
    {"Roll Top to Bottom", RollTopToBottom, false},
    {"Roll Bottom to Top", RollBottomToTop, false},
    {"Slide Down", SlideDown, false},
    {"Slide Up", SlideUp, false},
    {"Slide Right", SlideRight, false},
    {"Slide Left", SlideLeft, false},
    {"Slide Down and Right", SlideDownAndRight, false},
    {"Slide Down and Left", SlideDownAndLeft, false},
    {"Slide Up and Right", SlideUpAndRight, false},
    {"Slide Up and Left", SlideUpAndLeft, false},
    {"Slide Vertical to Centre", SlideVerticalToCentre, true},
    {"Slide Horizontal to Centre", SlideHorizontalToCentre, true},
    {"Slide Corners to Centre", SlideCornersToCentre, true},
    {"Multiple Zoom In", MultipleZoomIn, true},
    {"Multiple Zoom Out", MultipleZoomOut, false},
    {"Slide In Horizontal then Vertical", SlideInHorizontalThenVertical, true},
    {"Slide In Vertical then Horizontal", SlideInVerticalThenHorizontal, true},
    {"Horizontal Halves", HorizontalHalves, false},
    {"Vertical Halves", VerticalHalves, false},
    {"Horizontal Strips", HorizontalStrips, false},
    {"Vertical Strips", VerticalStrips, false},
};
}  // namespace

// The pointer leads into a static array, so callers may keep it and must not free it.
const EffectEntry* FindEffect(EffectId effect) {
  if (effect < 0 || effect >= EFFECT_COUNT) return nullptr;
  return &EFFECTS[effect];
}

// Both references are used until the last step, so entry and run must outlive the returned steps.
Steps<> PlayEffect(const EffectEntry& entry, EffectRun& run) {
  co_await entry.Run(run);
  // No yield follows this copy; EffectSteps waits out its charge afterwards.
  if (entry.EndsWithWholeCopy) run.CopyWholeArea();
}
