// Idle cost of the message loop: CPU used per second of wall time while shows only wait for
// their deadlines, with the idle calls made and how late a waiting window is stepped.
//
//   bench_idle [seconds per case]     (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/SaverApplication.h"
#include "platform/system/TickCount.h"
#include "platform/ui/Window.h"
#include "windows/DisplayWindowTable.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A show that waits for its next picture: due every `interval` ms, it reports its deadline
// when it has nothing to do (or keeps quiet, as a show that never says so).
class WaitingShow : public TWindow {
 public:
  WaitingShow(uint32_t interval, bool reportsDeadline)
      : TWindow(nullptr, ""), interval_(interval), reports_(reportsDeadline), deadline_(GetTickCount() + interval) {}

  void IdleStep() override {
    const uint32_t now = GetTickCount();
    if (static_cast<int32_t>(now - deadline_) >= 0) {
      latest = std::max(latest, now - deadline_);
      ++pictures;
      deadline_ = now + interval_;
    } else if (reports_) {
      GetApplication()->NoIdleWorkUntil(deadline_);
    }
  }

  uint32_t latest = 0;
  int pictures = 0;

 private:
  uint32_t interval_;
  bool reports_;
  uint32_t deadline_;
};

class BenchApplication : public TSaverApplication {
 public:
  using TSaverApplication::TSaverApplication;
  long idleCalls = 0;
  void IdleAction() override {
    ++idleCalls;
    TSaverApplication::IdleAction();
  }
};

struct Case {
  const char* name;
  bool saverMode;
  int slideWindows;
  bool reportsDeadline;
};

void run(const Case& c, double seconds) {
  BenchApplication app("bench", c.saverMode ? "/s" : "", SW_SHOWNORMAL);
  app.InteractiveMode = !c.saverMode;
  std::vector<WaitingShow*> shows;
  if (c.saverMode) {
    app.TheSaverWindow = new WaitingShow(1000, c.reportsDeadline);
    shows.push_back(static_cast<WaitingShow*>(app.TheSaverWindow));
  }
  app.Shows.table.fill(nullptr);
  for (int slot = 0; slot < c.slideWindows; ++slot) {
    app.Shows.table[slot] = new WaitingShow(1000, c.reportsDeadline);
    shows.push_back(static_cast<WaitingShow*>(app.Shows.table[slot]));
  }

  // A loop with nothing to do sleeps until an event; this one ends the measurement.
  bool done = false;
  QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, [&] { done = true; });
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = cpuSeconds();
  while (!done) app.Rest(app.RunOnce());
  const double cpu = cpuSeconds() - cpuStart;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  uint32_t latest = 0;
  int pictures = 0;
  for (WaitingShow* show : shows) {
    latest = std::max(latest, show->latest);
    pictures += show->pictures;
  }
  std::printf("%-44s CPU %5.1f %%   idle calls %9.0f/s   steps due %3d, latest %4u ms late\n", c.name,
              100.0 * cpu / wall, app.idleCalls / wall, pictures, latest);
  for (WaitingShow* show : shows) delete show;
  app.Shows.table.fill(nullptr);
  app.TheSaverWindow = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  QApplication qt(argc, argv);
  const Case cases[] = {
      {"application, no slide window", false, 0, true},
      {"application, 1 slide window waiting", false, 1, true},
      {"application, 8 slide windows waiting", false, 8, true},
      {"screen saver waiting", true, 0, true},
      {"screen saver that never reports (for scale)", true, 0, false},
  };
  for (const Case& c : cases) {
    run(c, seconds);
    std::fflush(stdout);
  }
  return 0;
}
