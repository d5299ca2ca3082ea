#pragma once

#include <memory>

class QApplication;

// The connection to the desktop for the life of the program: made once in main, before any
// window. Takes the platform's own options out of argv (-style, -stylesheet, -session ID …), so
// what is left there is the program's own.
class GuiSession {
 public:
  GuiSession(int& argc, char** argv);
  // On Wayland the process ends here, with the status kept by `ending`, once everything of the
  // program's own has gone: Qt's Wayland client can hang in its display's teardown, its event
  // thread waiting for a read that never comes, and the compositor frees what the connection
  // held all the same.
  ~GuiSession();
  // Keeps the program's exit status for the session's end, and gives it back.
  int ending(int status) {
    status_ = status;
    return status;
  }

  // A session manager started the program to restore the desktop of an earlier login.
  bool restoresSession() const;
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
  int status_ = 0;
};
