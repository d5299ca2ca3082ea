// CPU cost of every effect at 1920 x 1080 unpaced and of finding its charge limit, then, through a real
// window, the paced wall times of Multiple Zoom In on small areas and of every effect on 640 x 480, with
// the presentation rate on 1920 x 1080.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <utility>

#include "display/effects/EffectCharge.h"
#include "display/effects/RunEffect.h"
#include "platform/gdi/RasterDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/ui/Application.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/Window.h"

namespace {

// The source picture of an effect, held in memory. The bitmap is declared before the DC that has
// it selected, so it is destroyed after it.
struct MemoryPicture {
  MemoryPicture(int width, int height) : bitmap(width, height) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, (y * 977 + x * 13) & 0xFFFFFF);
    dc.SelectObject(bitmap);
  }
  Bitmap bitmap;
  MemoryDC dc;
};

// Runs one effect without pacing into a plain bitmap, so that the time is that of the drawing
// alone. The two callbacks collect, over all iterations, the pixels copied and the yields made;
// the counters then divide them by the number of runs.
void BM_Effect(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  constexpr int W = 1920, H = 1080;
  MemoryPicture picture(W, H);
  Bitmap surface(W, H);
  double copied = 0;
  long long steps = 0;
  SurfaceDC window(surface, [&](const RECT& area) { copied += double(area.width()) * area.height(); });
  SetYieldObserver([&] { ++steps; });
  for (auto _ : state) RunEffect(effect, picture.dc, W, H, window, 0, 0, 150);
  // The observer refers to a local variable, so it has to go before this function returns.
  SetYieldObserver(nullptr);
  const double runs = double(state.iterations());
  state.SetLabel(EffectName(effect));
  state.counters["steps"] = double(steps) / runs;
  // In whole pictures per run: 4147200 pixels copied in one run of 1920 x 1080 give 2.0.
  state.counters["areas_copied"] = copied / runs / (double(W) * H);
  // An inverted rate is time per step: 5000 steps in 0.5 s give 0.0001 s.
  state.counters["per_step"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Both ends are included, so these are the 37 effects that pacedTable loops over.
BENCHMARK(BM_Effect)->DenseRange(0, 36)->Unit(benchmark::kMillisecond);

// What finding an effect's charge limit on a small area costs: its run on 640 x 480 with nothing drawn.
void BM_ChargeLimit(benchmark::State& state) {
  const int effect = static_cast<int>(state.range(0));
  const auto speed = static_cast<uint16_t>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(EffectChargeLimit(effect, 64, 48, speed));
  state.SetLabel(EffectName(effect));
}
// Each effect is measured at speed 0 and at speed 150, which makes 74 rows.
BENCHMARK(BM_ChargeLimit)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 36, 1), {0, 150}})
    ->Unit(benchmark::kMicrosecond);

class EffectWindow : public TWindow {
 public:
  EffectWindow(int width, int height) : TWindow(nullptr, "effects") {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = width;
    Attr.H = height;
  }
  // Draws nothing, so that a repaint puts nothing of its own over what runPaced draws through the
  // window's DC.
  void Paint(DeviceContext&, PAINTSTRUCT&) override {}
};

// Counts the window's presentations.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False lets the event go on to the widget; true would swallow the paint that is being
    // counted.
    return false;
  }
  int paints = 0;
};

// The wall time of the effect alone, and the paint events seen from its start until the events
// left over after it were handled.
struct PacedRun {
  double seconds;
  int presentations;
};

// Blackens the window, lets that paint through, and only then sets the counter to zero and starts
// the clock, so that neither figure includes the preparation. Each DC lives in a block of its own:
// the first is released before the events are processed, the second before the clock is read.
PacedRun runPaced(EffectWindow& window, PaintCounter& counter, MemoryPicture& picture, int effect, uint16_t speed) {
  const int W = picture.bitmap.width(), H = picture.bitmap.height();
  {
    WindowDC dc = GetDC(window);
    PatBlt(*dc, 0, 0, W, H, BLACKNESS);
  }
  QCoreApplication::processEvents();
  counter.paints = 0;
  const auto start = std::chrono::steady_clock::now();
  {
    WindowDC dc = GetDC(window);
    RunEffect(effect, picture.dc, W, H, *dc, 0, 0, speed);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // A paint still waiting when the effect ends belongs to this run; handled here, it is counted
  // but not timed, and does not leak into the next run.
  QCoreApplication::processEvents();
  return {elapsed.count(), counter.paints};
}

// The effect whose time grows most as its area shrinks, on windows of the area's size.
void smallAreas(TApplication& app) {
  constexpr int MULTIPLE_ZOOM_IN = 29;
  std::printf("\nPaced, wall seconds: %s at speed 150\n", EffectName(MULTIPLE_ZOOM_IN));
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{64, 48}, std::pair{16, 12}}) {
    MemoryPicture picture(width, height);
    auto* window = new EffectWindow(width, height);
    if (!app.MakeWindow(window)) return;
    // Several rounds of the event loop let the new window show and settle before anything is
    // counted or timed.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    PaintCounter paints;
    // The counter lasts for one pass of the loop while the window may last longer; Qt drops a
    // destroyed object from the filters it was installed in.
    window->host()->installEventFilter(&paints);
    const PacedRun run = runPaced(*window, paints, picture, MULTIPLE_ZOOM_IN, 150);
    std::printf("%4d x %-4d %8.3f\n", width, height, run.seconds);
    std::fflush(stdout);
  }
}

void pacedTable(TApplication& app) {
  MemoryPicture small(640, 480), large(1920, 1080);
  auto* window = new EffectWindow(640, 480);
  auto* fullHd = new EffectWindow(1920, 1080);
  if (!app.MakeWindow(window) || !app.MakeWindow(fullHd)) return;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  PaintCounter smallPaints, largePaints;
  // Each window has its own counter, so paints of one are not credited to the other.
  window->host()->installEventFilter(&smallPaints);
  fullHd->host()->installEventFilter(&largePaints);

  std::printf("\nPaced, wall seconds: 640x480 at speeds 150 and 250 (ratio); 1920x1080 at 150 with frames/s\n");
  std::printf("%-3s %-34s %8s %8s %7s %9s %8s\n", "id", "effect", "150", "250", "ratio", "1080p", "fps");
  for (int effect = 0; effect < 37; ++effect) {
    const PacedRun at150 = runPaced(*window, smallPaints, small, effect, 150);
    const PacedRun at250 = runPaced(*window, smallPaints, small, effect, 250);
    const PacedRun hd = runPaced(*fullHd, largePaints, large, effect, 150);
    // Runs of 0.05 s or less print 0.0 frames per second, being too short for a meaningful rate;
    // 30 presentations in 0.5 s print 60.0.
    std::printf("%-3d %-34s %8.3f %8.3f %7.1f %9.3f %8.1f\n", effect, EffectName(effect), at150.seconds, at250.seconds,
                at150.seconds / at250.seconds, hd.seconds, hd.seconds > 0.05 ? hd.presentations / hd.seconds : 0.0);
    std::fflush(stdout);
  }
  // The largest speed that 16 bits hold; the table above covers only 150 and 250.
  for (uint16_t speed : {uint16_t{65535}}) {
    double longest = 0;
    int slowest = 0;
    for (int effect = 0; effect < 37; ++effect) {
      const double seconds = runPaced(*window, smallPaints, small, effect, speed).seconds;
      // The comma puts both assignments under the condition. On equal times the lower effect
      // number stays.
      if (seconds > longest) longest = seconds, slowest = effect;
    }
    std::printf("speed %u on 640x480: longest effect %.3f s (%s)\n", speed, longest, EffectName(slowest));
  }
}

}  // namespace

// The registered benchmarks run with pacing off, to measure processor time, and the two tables
// with it on, to measure what a viewer waits for. The tables are printed after the benchmarks,
// whichever of those were selected.
int main(int argc, char** argv) {
  // Set before QApplication is constructed, which is when Qt chooses its platform; a value given
  // from outside is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  TApplication app("bench", "", SW_SHOWNORMAL);
  SetEffectPacing(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  SetEffectPacing(true);
  smallAreas(app);
  pacedTable(app);
  benchmark::Shutdown();
}
