#pragma once

#include <memory>

class QApplication;

// The connection to the desktop for the life of the program: made once in main, before any
// window. Takes the platform's own options out of argv (-style, -stylesheet, -session ID …), so
// what is left there is the program's own.
class GuiSession {
 public:
  GuiSession(int& argc, char** argv);
  ~GuiSession();

  // A session manager started the program to restore the desktop of an earlier login.
  bool restoresSession() const;
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
};
