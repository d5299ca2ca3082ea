#include "platform/ui/GuiSession.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/ui/Screen.h"

// The leak check of a build with LeakSanitizer, which an end without the exit handlers would
// skip; absent from other builds.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name
extern "C" void __lsan_do_leak_check() __attribute__((weak));

GuiSession::GuiSession(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {
  QApplication::setApplicationName("Lumavist");
}

GuiSession::~GuiSession() {
  if (!OnWayland()) return;
  std::fflush(nullptr);
  if (__lsan_do_leak_check) __lsan_do_leak_check();
  std::_Exit(status_);
}

bool GuiSession::restoresSession() const { return application_->isSessionRestored(); }
