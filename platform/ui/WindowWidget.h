#pragma once

#include <QWidget>

#include "platform/ui/HostLink.h"

class TWindow;

// The on-screen side of a TWindow: presents the retained surface and turns the window
// system's events into the program's messages.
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
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  TWindow* window() const;
  void send(unsigned message, unsigned wParam, intptr_t lParam);
  void sendMouse(unsigned baseMessage, QMouseEvent* event);
  void sendKey(bool down, QKeyEvent* event);

  bool toldInactive_ = false;  // WM_ACTIVATE has said the window lost the activation
};

// The virtual-key code of a Qt key, 0 when it has none.
unsigned virtualKeyOf(int qtKey);

// The character a key press types, for WM_CHAR: what the key types on the keyboard's layout,
// and with Ctrl a letter's control character (Ctrl+A 1 … Ctrl+Z 26), as on Windows; 0 for a key
// that types nothing and for any key with Alt.
unsigned characterOf(const QKeyEvent& event);
