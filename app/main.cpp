#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/HackOptions.h"
#include "app/RunMode.h"
#include "app/SaverApplication.h"
#include "app/SingleInstance.h"
#include "platform/system/Directories.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/ForeignWindow.h"
#include "platform/ui/GuiSession.h"
#include "platform/ui/Termination.h"
#include "platform/ui/Window.h"
#include "windows/SaverWindow.h"

namespace {

// With LUMAVIST_TESTING set, message boxes do not wait for a user: each is written to
// standard error as "caption: text" and answered with its first button.
void answerBoxesOnStandardError() {
  SetMessageBoxAnswerer([](const MessageBoxRecord& box) {
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    switch (box.flags & MB_TYPEMASK) {
      case MB_YESNO:
      case MB_YESNOCANCEL: return IDYES;
      default: return IDOK;
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  // The tail is what is left once the session has taken the platform's options out of argv:
  // "-session ID" or "-style fusion" must not read as "-s"; a daemon's hack options are no part
  // of it either. A session restore starts the application, whatever the command it was saved
  // with.
  const GuiSession session(argc, argv);
  std::vector<std::string> arguments(argv, argv + argc);
  const HackTarget hack = TakeHackOptions(arguments, DaemonSaverWindow());
  std::vector<const char*> tailArguments;
  for (const std::string& argument : arguments) tailArguments.push_back(argument.c_str());
  const std::string commandTail =
      session.restoresSession() ? std::string() : CommandTail(int(tailArguments.size()), tailArguments.data());
  if (const char* testing = std::getenv("LUMAVIST_TESTING"); testing && *testing) answerBoxesOnStandardError();

  TShowApplication application("ScreenSaver.Lumavist", commandTail, SW_SHOWNORMAL);
  application.Hack = hack;
  // Asked to end from outside: close the main window as the user would (the screen saver then
  // saves the CD position and leaves its wallpaper); asked again, end at once. A daemon's hack
  // ends at once the first time.
  bool askedBefore = false;
  OnTerminationRequest([&] {
    if (auto* saver = dynamic_cast<TSaverWindow*>(application.TheSaverWindow); saver && saver->Attr.ForeignParent)
      saver->EndNow();
    if (!askedBefore && application.MainWindow) {
      askedBefore = true;
      application.MainWindow->PostMessage(WM_CLOSE);
    } else {
      application.PostQuitMessage(0);
    }
  });
  const SingleInstance instance(SettingsDirectory());
  if (!instance.isFirst()) {
    MessageBox("Lumavist is already running", "Lumavist", MB_OK);
    return 0;
  }
  return application.Run();
}
