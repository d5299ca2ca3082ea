// Lumavist against feh -F on one 4000 × 3000 JPEG, full screen, under one private X server with a
// window manager, each run of lumavist followed by one of feh so that both see the same load. A
// second process (this one) polls the screen's pixels. Needs Xvfb, openbox, xdotool and feh.
//
// Counters, each lumavist's figure and feh's, and their ratio (lumavist over feh):
//   start_ms: for lumavist the press of Start (xdotool's start included) until the picture is
//     seen, in a show without effects; for feh its start until the picture is seen.
//   memory_MiB: the largest resident set ten seconds after the start, when lumavist's show (with
//     the default effects, all of them) has also decoded its look-ahead picture.
//   dialog_ms: lumavist's start until the main dialog has the focus.
// And the presentations that reach the X server each second while effects run back to back
// (every effect, no wait between pictures), against the display's 60 Hz, with the share of a
// core the program uses meanwhile.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "bench/startup/ChildProcess.h"
#include "bench/startup/DamageCounter.h"
#include "bench/startup/XScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto pollPause = std::chrono::milliseconds(2);
constexpr auto giveUpAfter = std::chrono::seconds(30);
constexpr int screenWidth = 1920, screenHeight = 1080;
constexpr int pictureWidth = 4000, pictureHeight = 3000;
// The picture's quadrants, left to right, top to bottom.
constexpr uint32_t quadrantColours[4] = {0xDC2828, 0x28C83C, 0x283CDC, 0xE6D228};

struct Session {
  std::string display;
  std::unique_ptr<ChildProcess> server;
  std::unique_ptr<ChildProcess> windowManager;
  std::unique_ptr<XScreen> screen;
  QTemporaryDir files;
  std::string picture;
};
Session* session = nullptr;

bool writePicture(const std::string& path) {
  QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
  QRandomGenerator noise(42);  // a camera-like file: flat quadrants would compress to nothing
  for (int y = 0; y < pictureHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < pictureWidth; ++x) {
      const uint32_t base = quadrantColours[(y >= pictureHeight / 2) * 2 + (x >= pictureWidth / 2)];
      const int grain = int(noise.bounded(33)) - 16;
      auto channel = [&](int shift) { return std::clamp(int((base >> shift) & 0xFF) + grain, 0, 255); };
      row[x] = qRgb(channel(16), channel(8), channel(0));
    }
  }
  return image.save(QString::fromStdString(path), "JPG", 90);
}

// Settings for one library holding the picture, shown full screen, automatic; no effects, or
// the default (every effect, as when the key is missing).
bool writeSettings(const std::string& home, const std::string& picture, bool effects, int interval = 10) {
  std::ofstream out(home + "/lumavist.ini");
  out << "[MainSetup]\nDisplayInterval=" << interval
      << "\nAutoSize=0\nPictures=1\nSoundEnabled=0\nDisplayFileNames=0\n"
         "DisplayMode=0\nUpdateMode=1\nCurrentLibrary=L0\n"
      << (effects ? "" : "[Effects]\nSelectedEffects= \n")
      << "[Libraries]\nL0=Startup\n"
         "[L0]\nFile0="
      << picture << "\n";
  return bool(out);
}

bool quadrantsShown(const XScreen& screen) {
  const int cx = screen.width() / 2, cy = screen.height() / 2;
  const int dx = std::min(screen.width(), screen.height() * 4 / 3) / 4, dy = screen.height() / 4;
  const int xs[2] = {cx - dx, cx + dx}, ys[2] = {cy - dy, cy + dy};
  for (int q = 0; q < 4; ++q) {
    const uint32_t seen = screen.pixel(xs[q % 2], ys[q / 2]), want = quadrantColours[q];
    for (int shift : {16, 8, 0})
      if (std::abs(int((seen >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 48) return false;
  }
  return true;
}

template <typename Condition>
std::optional<double> secondsUntil(Clock::time_point start, Condition condition) {
  while (!condition()) {
    if (Clock::now() - start > giveUpAfter) return std::nullopt;
    std::this_thread::sleep_for(pollPause);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::map<std::string, std::string> childEnvironment(const std::string& home) {
  return {{"DISPLAY", session->display}, {"QT_QPA_PLATFORM", ""}, {"LUMAVIST_HOME", home}};
}

std::string lumavistPath() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lumavist").string();
}

// Lets the screen settle between runs: the previous program's window must be gone.
void waitForEmptyScreen() {
  secondsUntil(Clock::now(), [] { return !quadrantsShown(*session->screen); });
}

constexpr auto memoryReadAfter = std::chrono::seconds(10);

struct Run {
  double startSeconds = 0;  // to the picture, from the start (feh) or the press of Start (lumavist)
  double dialogSeconds = 0;
  long peakKiB = 0;
};

// Lumavist from its start: the main dialog, Start pressed as soon as it has the focus, the
// picture. With `holdForMemory`, kept running until the memory is read.
std::optional<Run> runLumavist(const std::string& home, bool effects, bool holdForMemory) {
  if (!writeSettings(home, session->picture, effects)) return std::nullopt;
  waitForEmptyScreen();
  const auto start = Clock::now();
  ChildProcess program({lumavistPath()}, childEnvironment(home));
  const auto dialog =
      secondsUntil(start, [&] { return !program.running() || session->screen->activeWindowPid() == program.pid(); });
  if (!dialog || !program.running()) return std::nullopt;
  const auto pressed = Clock::now();
  ChildProcess press({"xdotool", "key", "Return"}, childEnvironment(home));
  press.wait();
  const auto shown = secondsUntil(pressed, [&] { return !program.running() || quadrantsShown(*session->screen); });
  if (!shown || !program.running()) return std::nullopt;
  if (holdForMemory) std::this_thread::sleep_until(start + memoryReadAfter);
  return Run{*shown, *dialog, program.peakResidentKiB()};
}

std::optional<Run> runFeh() {
  waitForEmptyScreen();
  const auto start = Clock::now();
  ChildProcess program({"feh", "-F", session->picture}, childEnvironment(""));
  const auto shown = secondsUntil(start, [&] { return quadrantsShown(*session->screen); });
  if (!shown) return std::nullopt;
  std::this_thread::sleep_until(start + memoryReadAfter);
  return Run{*shown, 0, program.peakResidentKiB()};
}

void BM_StartToPictureAgainstFeh(benchmark::State& state) {
  const std::string home = session->files.filePath("home").toStdString();
  QDir().mkpath(QString::fromStdString(home));
  std::vector<double> ours, feh, ourMemory, fehMemory, dialog;
  for (auto _ : state) {
    const auto timed = runLumavist(home, false, false);
    const auto peer = runFeh();
    const auto withEffects = runLumavist(home, true, true);
    if (!timed || !peer || !withEffects) return state.SkipWithError("a picture never reached the screen");
    ours.push_back(timed->startSeconds * 1000);
    dialog.push_back(timed->dialogSeconds * 1000);
    feh.push_back(peer->startSeconds * 1000);
    ourMemory.push_back(withEffects->peakKiB / 1024.0);
    fehMemory.push_back(peer->peakKiB / 1024.0);
    state.SetIterationTime(timed->startSeconds);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  state.counters["start_ms"] = median(ours);
  state.counters["feh_start_ms"] = median(feh);
  state.counters["start_ratio"] = median(ours) / median(feh);
  state.counters["memory_MiB"] = median(ourMemory);
  state.counters["feh_memory_MiB"] = median(fehMemory);
  state.counters["memory_ratio"] = median(ourMemory) / median(fehMemory);
  state.counters["dialog_ms"] = median(dialog);
}

constexpr double displayHz = 60;
constexpr auto measuredFor = std::chrono::seconds(10);
// Presentations further apart than this are not one effect's: within an effect every display
// frame brings a change, while between two effects the next picture is decoded and drawn (60 to
// 140 ms here). The rate counting those gaps too, as when effects presented less often than each
// frame, is the counter with_decodes_ratio.
constexpr auto sameEffect = std::chrono::milliseconds(50);
constexpr auto sameEffectWithDecodes = std::chrono::milliseconds(100);
// Damage within half a display frame of a presentation is part of it: one presentation can reach
// the server as several images.
constexpr auto sameFrame = std::chrono::microseconds(8333);

void BM_PresentationsDuringEffects(benchmark::State& state) {
  const std::string home = session->files.filePath("home").toStdString();
  QDir().mkpath(QString::fromStdString(home));
  for (auto _ : state) {
    if (!writeSettings(home, session->picture, true, 0)) return state.SkipWithError("cannot write the settings file");
    waitForEmptyScreen();
    ChildProcess program({lumavistPath()}, childEnvironment(home));
    if (!secondsUntil(Clock::now(), [&] { return session->screen->activeWindowPid() == program.pid(); }))
      return state.SkipWithError("the main dialog never got the focus");
    ChildProcess press({"xdotool", "key", "Return"}, childEnvironment(home));
    press.wait();
    if (!secondsUntil(Clock::now(), [&] { return quadrantsShown(*session->screen); }))
      return state.SkipWithError("the picture never reached the screen");

    DamageCounter counter(session->display.c_str());
    if (!counter) return state.SkipWithError("the X server has no damage extension");
    const double cpuBefore = program.cpuSeconds();
    const auto start = Clock::now();
    // Each presentation that follows one of the same effect counts, over the time since that one.
    struct Rate {
      Clock::duration gapsBelow;
      Clock::duration time{};
      long presentations = 0;
      void add(Clock::duration gap) {
        if (gap >= gapsBelow) return;
        time += gap;
        ++presentations;
      }
      double perSecond() const { return presentations / std::max(1e-3, std::chrono::duration<double>(time).count()); }
    } duringEffects{sameEffect}, withDecodes{sameEffectWithDecodes};
    auto last = start - sameEffectWithDecodes;
    while (Clock::now() - start < measuredFor) {
      std::this_thread::sleep_for(pollPause);
      if (counter.take() == 0) continue;
      const auto now = Clock::now();
      if (now - last < sameFrame) continue;
      duringEffects.add(now - last);
      withDecodes.add(now - last);
      last = now;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(wall);
    state.counters["presentations_per_s"] = duringEffects.perSecond();
    state.counters["display_ratio"] = duringEffects.perSecond() / displayHz;
    state.counters["with_decodes_ratio"] = withDecodes.perSecond() / displayHz;
    state.counters["core_share"] = (program.cpuSeconds() - cpuBefore) / wall;
  }
}

BENCHMARK(BM_PresentationsDuringEffects)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartToPictureAgainstFeh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

bool startSession(Session& s) {
  int number = 150;
  while (number < 250 && (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0 ||
                          access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0))
    ++number;
  s.display = ":" + std::to_string(number);
  const std::string geometry = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
  s.server = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", s.display, "-screen", "0", geometry, "-nolisten", "tcp", "-noreset"},
      std::map<std::string, std::string>{});
  secondsUntil(Clock::now(), [&] {
    s.screen = std::make_unique<XScreen>(s.display.c_str());
    return bool(*s.screen);
  });
  if (!s.screen || !*s.screen) return false;
  s.windowManager = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox"},
                                                   std::map<std::string, std::string>{{"DISPLAY", s.display}});
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  s.picture = s.files.filePath("startup-4000x3000.jpg").toStdString();
  return writePicture(s.picture);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Session s;
  if (!startSession(s)) {
    std::fprintf(stderr, "bench_startup: cannot start Xvfb with openbox, or write the picture\n");
    return 1;
  }
  session = &s;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  session = nullptr;
  return 0;
}
