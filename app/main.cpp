#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLineShow.h"
#include "app/HackOptions.h"
#include "app/RunMode.h"
#include "app/SaverApplication.h"
#include "app/SingleInstance.h"
#include "app/ViewerArguments.h"
#include "decode/DecodeCeiling.h"
#include "decode/EarlyDecode.h"
#include "platform/system/Directories.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/ForeignWindow.h"
#include "platform/ui/GuiSession.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Termination.h"
#include "platform/ui/Window.h"
#include "windows/SaverWindow.h"
#include "windows/SlideWindow.h"

namespace {

// A refused argument: one line on standard error, and status 2.
int refuse(const std::string& refusal) {
  std::fprintf(stderr, "lumavist: %s (see lumavist --help)\n", refusal.c_str());
  return 2;
}

// --help and --version print and end; a refused argument says why and ends with 2. Nothing
// for an argument list that starts the application's windows.
std::optional<int> answerWithoutWindows(const ViewerArguments& read) {
  switch (read.action) {
    case ViewerArguments::Action::Help: std::fputs(ViewerUsage().c_str(), stdout); return 0;
    case ViewerArguments::Action::Version: std::fputs(ViewerVersion().c_str(), stdout); return 0;
    case ViewerArguments::Action::Refuse: return refuse(read.refusal);
    case ViewerArguments::Action::MainDialog:
    case ViewerArguments::Action::Show: break;
  }
  return std::nullopt;
}

std::string tailOf(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  pointers.reserve(arguments.size());
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return CommandTail(int(pointers.size()), pointers.data());
}

}  // namespace

int main(int argc, char** argv) {
  // A picture decoded under the ceiling, in a run of its own that shows nothing.
  if (const std::optional<int> served = ServeCeilingDecode(argc, argv)) return *served;
  // Help and version need no display: answered before the session connects to one, unless
  // the platform's options come first. So is a show's plan made, and its first picture begun
  // to decode, for opening the display takes a good part of the start.
  const std::vector<std::string> given(argv, argv + argc);
  std::optional<CommandLineShowPlan> earlyPlan;
  std::unique_ptr<EarlyDecode> earlyPicture;
  if (ModeOf(tailOf(given)) == RunMode::Normal) {
    const ViewerArguments early = ReadViewerArguments({given.begin() + 1, given.end()});
    if (early.action == ViewerArguments::Action::Help || early.action == ViewerArguments::Action::Version)
      return *answerWithoutWindows(early);
    if (early.action == ViewerArguments::Action::Show) {
      earlyPlan = PlanCommandLineShow(early);
      const std::optional<RECT> monitor =
          MonitorBeforeTheSession({TSlideWindow::kWindowLeft, TSlideWindow::kWindowTop});
      if (earlyPlan->show && monitor) earlyPicture = DecodeFirstEntryEarly(*earlyPlan->show, *monitor, 1);
    }
  }
  // The tail is what is left once the session has taken the platform's options out of argv:
  // "-session ID" or "-style fusion" must not read as "-s"; a daemon's hack options are no part
  // of it either. A session restore starts the application, whatever the command it was saved
  // with.
  GuiSession session(argc, argv);
  std::vector<std::string> arguments(argv, argv + argc);
  const HackTarget hack = TakeHackOptions(arguments, DaemonSaverWindow());
  const std::string commandTail = session.restoresSession() ? std::string() : tailOf(arguments);
  // Under the tests, boxes do not wait for a user; nor in a daemon's window, whose daemon keeps
  // the input and the screen: there a box's text goes to standard error and the show goes on.
  const char* testing = std::getenv("LUMAVIST_TESTING");
  if ((testing && *testing) || (ModeOf(commandTail) == RunMode::Saver && hack.kind != HackTarget::Kind::None))
    AnswerMessageBoxesOnStandardError();

  TShowApplication application("ScreenSaver.Lumavist", commandTail, SW_SHOWNORMAL);
  application.Hack = hack;
  if (!session.restoresSession() && ModeOf(commandTail) == RunMode::Normal) {
    const ViewerArguments read = ReadViewerArguments({arguments.begin() + 1, arguments.end()});
    if (const std::optional<int> status = answerWithoutWindows(read)) return session.ending(*status);
    if (read.action == ViewerArguments::Action::Show) {
      // The plan made before the session holds when neither the session nor the hack options
      // took any of the arguments.
      CommandLineShowPlan plan = earlyPlan && arguments == given ? std::move(*earlyPlan) : PlanCommandLineShow(read);
      if (!plan.show) return session.ending(refuse(plan.refusal));
      application.CommandLineShow = std::move(plan.show);
      application.EarlyFirstPicture = std::move(earlyPicture);
    }
  }
  // Asked to end from outside: close the main window as the user would (the screen saver then
  // saves the CD position and leaves its wallpaper); asked again, the program ends at once. A
  // daemon's hack ends at once the first time.
  OnTerminationRequest([&] {
    if (auto* saver = dynamic_cast<TSaverWindow*>(application.TheSaverWindow); saver && saver->Attr.ForeignParent)
      saver->EndNow();
    if (application.MainWindow)
      application.MainWindow->Post(Close{});
    else
      application.PostQuitMessage(0);
  });
  const SingleInstance instance(SettingsDirectory());
  if (!instance.isFirst()) {
    MessageBox("Lumavist is already running", "Lumavist", MB_OK);
    return 0;
  }
  return session.ending(application.Run());
}
