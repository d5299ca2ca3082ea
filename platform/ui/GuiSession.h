#pragma once

#include <memory>

class QApplication;

// The connection to the desktop for the life of the program: made once in main, before any
// window. Takes the platform's own options out of argv.
class GuiSession {
 public:
  GuiSession(int& argc, char** argv);
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
};
