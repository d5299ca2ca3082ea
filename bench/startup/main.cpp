// Time from a program's start to a 4000 × 3000 JPEG being on a full-screen window, and the
// program's peak memory: lumavist in its normal mode (main dialog, Start pressed as soon as
// the dialog has the focus, a full-screen slide window without effects) against feh -F on
// the same file, both under one private X server with a window manager. A second process
// (this one) polls the screen's pixels. Needs Xvfb, openbox, xdotool and feh.
//
// Counters: peak_rss_MiB, the largest resident set of the program by the time the picture is
// seen; for lumavist also dialog_ms, the start until the main dialog has the focus, and
// start_to_picture_ms, the press of Start (xdotool's start included) until the picture is seen.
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

#include "bench/startup/ChildProcess.h"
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

// Settings for one library holding the picture, shown full screen, automatic, no effects.
bool writeSettings(const std::string& home, const std::string& picture) {
  std::ofstream out(home + "/lumavist.ini");
  out << "[MainSetup]\nDisplayInterval=10\nAutoSize=0\nPictures=1\nSoundEnabled=0\nDisplayFileNames=0\n"
         "DisplayMode=0\nUpdateMode=1\nCurrentLibrary=L0\n"
         "[Effects]\nSelectedEffects= \n"
         "[Libraries]\nL0=Startup\n"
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

void reportMemory(benchmark::State& state, long kibTotal, int runs) {
  state.counters["peak_rss_MiB"] = runs ? double(kibTotal) / runs / 1024.0 : 0.0;
}

void BM_LumavistToPicture(benchmark::State& state) {
  const std::string home = session->files.filePath("home").toStdString();
  QDir().mkpath(QString::fromStdString(home));
  long kibTotal = 0;
  double dialogTotal = 0, afterStartTotal = 0;
  int runs = 0;
  for (auto _ : state) {
    if (!writeSettings(home, session->picture)) return state.SkipWithError("cannot write the settings file");
    waitForEmptyScreen();
    const auto start = Clock::now();
    ChildProcess program({lumavistPath()}, childEnvironment(home));
    const auto dialog = secondsUntil(
        start, [&] { return !program.running() || session->screen->activeWindowPid() == program.pid(); });
    if (!dialog || !program.running()) return state.SkipWithError("the main dialog never got the focus");
    const auto pressed = Clock::now();
    ChildProcess press({"xdotool", "key", "Return"}, childEnvironment(home));
    press.wait();
    const auto shown = secondsUntil(start, [&] { return !program.running() || quadrantsShown(*session->screen); });
    if (!shown || !program.running()) return state.SkipWithError("the picture never reached the screen");
    state.SetIterationTime(*shown);
    dialogTotal += *dialog;
    afterStartTotal += *shown - std::chrono::duration<double>(pressed - start).count();
    kibTotal += program.peakResidentKiB();
    ++runs;
  }
  reportMemory(state, kibTotal, runs);
  state.counters["dialog_ms"] = runs ? dialogTotal / runs * 1000 : 0.0;
  state.counters["start_to_picture_ms"] = runs ? afterStartTotal / runs * 1000 : 0.0;
}

void BM_FehToPicture(benchmark::State& state) {
  long kibTotal = 0;
  int runs = 0;
  for (auto _ : state) {
    waitForEmptyScreen();
    const auto start = Clock::now();
    ChildProcess program({"feh", "-F", session->picture}, childEnvironment(""));
    const auto shown = secondsUntil(start, [&] { return quadrantsShown(*session->screen); });
    if (!shown) return state.SkipWithError("the picture never reached the screen");
    state.SetIterationTime(*shown);
    kibTotal += program.peakResidentKiB();
    ++runs;
  }
  reportMemory(state, kibTotal, runs);
}

BENCHMARK(BM_LumavistToPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FehToPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
