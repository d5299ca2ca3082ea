#pragma once

#include <QWidget>

#include <string>

#include "platform/ui/HelpDocument.h"

class QPushButton;
class QTextBrowser;

// The help viewer: one topic of a help document at a time, with Contents, Back and Forward
// buttons (Alt+Left and Alt+Right in the text). A link to another topic ("#16") opens it; the
// history spans every topic shown since the viewer opened.
class HelpViewerWidget final : public QWidget {
  Q_OBJECT

 public:
  HelpViewerWidget();

  // Shows the document (at least one topic) at the topic of that id, or at its contents when it
  // has no such topic.
  void showTopic(HelpDocument document, const std::string& id);
  // The id of the topic on show.
  std::string currentTopic() const;

 private:
  HelpDocument document_;
  QTextBrowser* browser_;
  QPushButton* back_;
  QPushButton* forward_;
};
