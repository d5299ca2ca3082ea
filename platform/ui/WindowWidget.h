#pragma once

#include <QWidget>

#include "platform/ui/HostLink.h"
#include "platform/ui/WindowsObject.h"

class TWindow;

// The on-screen side of a TWindow: presents the retained surface and turns the window
// system's events into the program's typed events.
class WindowWidget final : public QWidget, public HostLink {
 public:
  WindowWidget(QWidget* parent, Qt::WindowFlags flags);
  ~WindowWidget() override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TWindow* window() const;
  void send(const Event& event);
  void sendClick(QMouseEvent* event, bool doubleClick);

  bool toldInactive_ = false;  // an Activate has said the window lost the activation
};

// The key of a Qt key, Key::None when it has none.
Key keyOf(int qtKey);

// What a key press types: what the key types on the keyboard's layout, and with Ctrl a letter's
// control character (Ctrl+A 1 … Ctrl+Z 26), as on Windows; 0 for a key that types nothing and for
// any key with Alt.
char32_t characterOf(const QKeyEvent& event);
