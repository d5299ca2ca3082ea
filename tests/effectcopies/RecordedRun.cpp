/*
 * Runs an effect to its end inside the constructor and sorts the logged copies into steps. The
 * yield observer closes the current step and opens the next, so the log has to be emptied at each
 * yield.
 */
#include "tests/effectcopies/RecordedRun.h"

#include "display/effects/RunEffect.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/ui/EffectPacer.h"
#include "tests/effectcopies/EffectSurfaces.h"

namespace {

void takeCopies(DcLog& log, Step& step) {
  for (const DcCall& call : log.calls) {
    const auto& a = call.args;
    step.push_back({int(a[0]), int(a[1]), int(a[2]), int(a[3]), int(a[4]), int(a[5])});
  }
  log.calls.clear();
}

}  // namespace

RecordedRun::RecordedRun(int effect, int width, int height, uint16_t speed) {
  MemoryPicture picture(width, height);
  Bitmap surface(width, height);
  MemoryDC inner;
  inner.SelectObject(surface);
  DcLog log;
  RecordingDC window(inner, log);
  steps.emplace_back();
  SetYieldObserver([&] {
    takeCopies(log, steps.back());
    steps.emplace_back();
    ++yields;
  });
  RunEffect(effect, picture.dc, width, height, window, 0, 0, speed);
  // The observer refers to this constructor's locals, so it must be removed before they go.
  SetYieldObserver(nullptr);
  takeCopies(log, steps.back());
  if (steps.back().empty()) steps.pop_back();
}
