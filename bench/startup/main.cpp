// Lumavist against feh -F, full screen, under one private X server with a window manager, each
// run of lumavist followed by one of feh so that both see the same load. A second process (this
// one) polls the screen's pixels: a picture has arrived when its four coloured quadrants are seen,
// the same test for both programs. Needs Xvfb, openbox, xdotool and feh.
//
// BM_LaunchToPictureAgainstFeh, for a 4000 × 3000 and a 12000 × 9000 JPEG (written at run time):
//   start_ms: the launch of `lumavist -F PICTURE` until the picture is seen, in a show without
//     effects; feh_start_ms the same for `feh -F PICTURE`; start_ratio the median of the paired
//     ratios (lumavist over feh). entropy_pass_ms: the JPEG library's pass over the file's
//     entropy-coded data alone, in this process after each pair, the least time any decode of
//     it takes (bench/common/JpegEntropyPass); entropy_pass_ratio the same over feh's.
// BM_MemoryAgainstFeh, for the 4000 × 3000 JPEG:
//   memory_MiB: the largest resident set ten seconds after the launch, when lumavist's show (started
//     from the main dialog, with the default effects, all of them) has also decoded its look-ahead
//     picture; feh's the same; memory_ratio their ratio.
//   dialog_ms: lumavist's launch until the main dialog has the focus.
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
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "bench/common/JpegEntropyPass.h"
#include "bench/startup/ChildProcess.h"
#include "bench/startup/DamageCounter.h"
#include "bench/startup/XScreen.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto pollPause = std::chrono::milliseconds(2);
constexpr auto giveUpAfter = std::chrono::seconds(30);
constexpr int screenWidth = 1920, screenHeight = 1080;
// The picture's quadrants, left to right, top to bottom.
constexpr uint32_t quadrantColours[4] = {0xDC2828, 0x28C83C, 0x283CDC, 0xE6D228};

struct Session {
  std::string display;
  std::unique_ptr<ChildProcess> server;
  std::unique_ptr<ChildProcess> windowManager;
  std::unique_ptr<XScreen> screen;
  QTemporaryDir files;
  std::map<std::pair<int, int>, std::string> pictures;  // by width and height, each alone in its folder
};
Session* session = nullptr;

bool writePicture(const std::string& path, int pictureWidth, int pictureHeight) {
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

// The JPEG of that size, written on first use into a folder of its own, so that a show of the
// folder holds that one picture as feh's does.
const std::string* pictureOfSize(int width, int height) {
  auto found = session->pictures.find({width, height});
  if (found != session->pictures.end()) return &found->second;
  const QString name = QString("%1x%2").arg(width).arg(height);
  QDir().mkpath(session->files.filePath(name));
  const std::string path = session->files.filePath(name + "/startup-" + name + ".jpg").toStdString();
  if (!writePicture(path, width, height)) return nullptr;
  return &session->pictures.emplace(std::make_pair(width, height), path).first->second;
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
  double startSeconds = 0;  // from the launch to the picture
  double dialogSeconds = 0;
  long peakKiB = 0;
};

// The launch of `command` until `picture`'s quadrants are seen; with `holdForMemory` the program
// is kept running until the memory is read, ten seconds after the launch.
std::optional<Run> runToPicture(const std::vector<std::string>& command, const std::string& home, bool holdForMemory) {
  waitForEmptyScreen();
  const auto start = Clock::now();
  ChildProcess program(command, childEnvironment(home));
  const auto shown = secondsUntil(start, [&] { return !program.running() || quadrantsShown(*session->screen); });
  if (!shown || !program.running()) return std::nullopt;
  if (holdForMemory) std::this_thread::sleep_until(start + memoryReadAfter);
  return Run{*shown, 0, program.peakResidentKiB()};
}

std::optional<Run> runLumavistOn(const std::string& home, const std::string& picture) {
  if (!writeSettings(home, picture, false)) return std::nullopt;
  return runToPicture({lumavistPath(), "-F", picture}, home, false);
}

std::optional<Run> runFeh(const std::string& picture, bool holdForMemory) {
  return runToPicture({"feh", "-F", picture}, "", holdForMemory);
}

// Lumavist from its launch through the main dialog, with the default effects: Start pressed as
// soon as the dialog has the focus, the picture, then held until the memory is read.
std::optional<Run> runLumavistFromDialog(const std::string& home, const std::string& picture) {
  if (!writeSettings(home, picture, true)) return std::nullopt;
  waitForEmptyScreen();
  const auto start = Clock::now();
  ChildProcess program({lumavistPath()}, childEnvironment(home));
  const auto dialog =
      secondsUntil(start, [&] { return !program.running() || session->screen->activeWindowPid() == program.pid(); });
  if (!dialog || !program.running()) return std::nullopt;
  ChildProcess press({"xdotool", "key", "Return"}, childEnvironment(home));
  press.wait();
  const auto shown = secondsUntil(start, [&] { return !program.running() || quadrantsShown(*session->screen); });
  if (!shown || !program.running()) return std::nullopt;
  std::this_thread::sleep_until(start + memoryReadAfter);
  return Run{*shown, *dialog, program.peakResidentKiB()};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

std::string homeFolder() {
  std::string home = session->files.filePath("home").toStdString();
  QDir().mkpath(QString::fromStdString(home));
  return home;
}

void BM_LaunchToPictureAgainstFeh(benchmark::State& state) {
  const std::string home = homeFolder();
  const std::string* picture = pictureOfSize(int(state.range(0)), int(state.range(1)));
  if (!picture) return state.SkipWithError("cannot write the picture");
  std::vector<double> ours, feh, ratios, entropyPasses, entropyRatios;
  for (auto _ : state) {
    const auto timed = runLumavistOn(home, *picture);
    const auto peer = runFeh(*picture, false);
    if (!timed || !peer) return state.SkipWithError("a picture never reached the screen");
    const Clock::time_point passBegun = Clock::now();
    if (!PassOverJpegEntropyData(*picture)) return state.SkipWithError("cannot read the picture");
    const double passSeconds = std::chrono::duration<double>(Clock::now() - passBegun).count();
    ours.push_back(timed->startSeconds * 1000);
    feh.push_back(peer->startSeconds * 1000);
    ratios.push_back(timed->startSeconds / peer->startSeconds);
    entropyPasses.push_back(passSeconds * 1000);
    entropyRatios.push_back(passSeconds / peer->startSeconds);
    state.SetIterationTime(timed->startSeconds);
  }
  state.counters["start_ms"] = median(ours);
  state.counters["feh_start_ms"] = median(feh);
  state.counters["start_ratio"] = median(ratios);
  state.counters["entropy_pass_ms"] = median(entropyPasses);
  state.counters["entropy_pass_ratio"] = median(entropyRatios);
}

void BM_MemoryAgainstFeh(benchmark::State& state) {
  const std::string home = homeFolder();
  const std::string* picture = pictureOfSize(4000, 3000);
  if (!picture) return state.SkipWithError("cannot write the picture");
  std::vector<double> ourMemory, fehMemory, dialog;
  for (auto _ : state) {
    const auto ours = runLumavistFromDialog(home, *picture);
    const auto peer = runFeh(*picture, true);
    if (!ours || !peer) return state.SkipWithError("a picture never reached the screen");
    ourMemory.push_back(ours->peakKiB / 1024.0);
    fehMemory.push_back(peer->peakKiB / 1024.0);
    dialog.push_back(ours->dialogSeconds * 1000);
    state.SetIterationTime(ours->startSeconds);
  }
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
  const std::string home = homeFolder();
  for (auto _ : state) {
    const std::string* picture = pictureOfSize(4000, 3000);
    if (!picture || !writeSettings(home, *picture, true, 0))
      return state.SkipWithError("cannot write the picture or the settings file");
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
BENCHMARK(BM_LaunchToPictureAgainstFeh)
    ->Args({4000, 3000})
    ->Args({12000, 9000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_MemoryAgainstFeh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
  return s.files.isValid();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Session s;
  if (!startSession(s)) {
    std::fprintf(stderr, "bench_startup: cannot start Xvfb with openbox\n");
    return 1;
  }
  session = &s;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  session = nullptr;
  return 0;
}
