/*
 * Sends each message box either to an installed answerer or to the real window. The answerer is
 * one shared function for the whole program, and while it is empty boxes are shown.
 */
#include "platform/system/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/system/MessageBoxWindow.h"

namespace {

// Built on first use, so it exists even for a caller that runs during static initialisation.
MessageBoxAnswerer& answerer() {
  static MessageBoxAnswerer instance;
  return instance;
}

// The text on one line: each run of blanks that holds a line break becomes one space.
std::string onOneLine(const std::string& text) {
  // For example "a \n  b" becomes "a b", while two spaces without a line break stay two.
  std::string line;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find_first_not_of(" \t\r\n", at), text.size());
    if (end == at) {
      line += text[at++];
      continue;
    }
    const std::string_view blanks(text.data() + at, end - at);
    line += blanks.find_first_of("\r\n") == std::string_view::npos ? std::string(blanks) : " ";
    at = end;
  }
  return line;
}

}  // namespace

void SetMessageBoxAnswerer(MessageBoxAnswerer newAnswerer) { answerer() = std::move(newAnswerer); }

void AnswerMessageBoxesOnStandardError() {
  SetMessageBoxAnswerer([](const MessageBoxRecord& box) {
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), onOneLine(box.text).c_str());
    switch (box.flags & MB_TYPEMASK) {
      case MB_YESNO:
      case MB_YESNOCANCEL: return IDYES;
      default: return IDOK;
    }
  });
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (answerer()) return answerer()({text, caption, flags});
  return ShowMessageBoxWindow(text, caption, flags);
}
