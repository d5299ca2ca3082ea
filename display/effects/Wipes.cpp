/*
 * Reveals the picture in place by strips of columns or rows, singly or in mirrored pairs. The
 * position stays a float and is truncated only for the copy, so steps below one pixel still add
 * up, and each strip is wide enough to overlap the next.
 */
#include "display/effects/EffectPatterns.h"

Steps<> FastDisplay(EffectRun& run) {
  run.CopyWholeArea();
  // Makes this a coroutine although it never yields.
  co_return;
}

Steps<> WipeLeftToRight(EffectRun& run) {
  for (float p = 0; p < run.W; p = Advanced(p, run.a)) {
    run.CopyColumns(Truncated(p), run.s);
    co_await run.Yield();
  }
}

Steps<> WipeRightToLeft(EffectRun& run) {
  // Runs below 0 so that a long step cannot skip column 0: with s = 4 a strip at -3 still reaches
  // it.
  for (float p = run.W - 1; p >= 1 - run.s; p = Advanced(p, -run.a)) {
    run.CopyColumns(Truncated(p), run.s);
    co_await run.Yield();
  }
}

Steps<> WipeTopToBottom(EffectRun& run) {
  const float step = run.a * 0.6f;
  for (float p = 0; p < run.H; p = Advanced(p, step)) {
    run.CopyRows(Truncated(p), run.s);
    co_await run.Yield();
  }
}

Steps<> WipeBottomToTop(EffectRun& run) {
  const float step = run.a * 0.6f;
  for (float p = run.H - 1; p >= 1 - run.s; p = Advanced(p, -step)) {
    run.CopyRows(Truncated(p), run.s);
    co_await run.Yield();
  }
}

Steps<> WipeInHorizontal(EffectRun& run) {
  const float step = run.a * 1.5f;
  const int strip = Strip(step);
  for (float p = 0; p < run.W / 2 + 1; p = Advanced(p, step)) {
    run.CopyMirroredColumns(p, strip);
    co_await run.Yield();
  }
}

Steps<> WipeOutHorizontal(EffectRun& run) {
  const float step = run.a * 1.5f;
  const int strip = Strip(step);
  // For W = 800 the strips start at 401 and 399 and cross the middle before parting.
  for (float p = run.W / 2 + 1; p >= 1 - strip; p = Advanced(p, -step)) {
    run.CopyMirroredColumns(p, strip);
    co_await run.Yield();
  }
}

Steps<> WipeInVertical(EffectRun& run) {
  const float step = run.a * 0.6f;
  for (float p = 0; p < run.H / 2 + 1; p = Advanced(p, step)) {
    run.CopyMirroredRows(p, run.s);
    co_await run.Yield();
  }
}

Steps<> WipeOutVertical(EffectRun& run) {
  const float step = run.a * 0.7f;
  for (float p = run.H / 2 + 1; p >= 1 - run.s; p = Advanced(p, -step)) {
    run.CopyMirroredRows(p, run.s);
    co_await run.Yield();
  }
}
