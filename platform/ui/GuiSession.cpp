#include "platform/ui/GuiSession.h"

#include <QApplication>

GuiSession::GuiSession(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {
  QApplication::setApplicationName("Lumavist");
}

GuiSession::~GuiSession() = default;

bool GuiSession::restoresSession() const { return application_->isSessionRestored(); }
