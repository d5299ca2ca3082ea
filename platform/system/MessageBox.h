#pragma once

#include <functional>
#include <string>

// Message boxes with the Windows flag and result values the program's texts are written for.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TYPEMASK = 0x000F;
constexpr unsigned MB_ICONMASK = 0x00F0;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRecord {
  std::string text;
  std::string caption;
  unsigned flags = 0;
};

// Shows a modal box and returns the button the user chose. The box runs its own
// event loop, so no idle work happens while it is up. The mouse cursor shows while it is up,
// even where the program hides it; a system-modal box stays above every other window.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

// The one seam of the service: while an answerer is installed, no box is shown;
// the answerer sees each box and returns the button "pressed". Pass an empty
// function to restore real boxes.
using MessageBoxAnswerer = std::function<int(const MessageBoxRecord&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// Installs the answerer of an unattended run: each box becomes the line "caption: text" on
// standard error (its line breaks, with the blanks around them, one space) and is answered
// with its first button (Yes or OK).
void AnswerMessageBoxesOnStandardError();
