#include "platform/ui/WindowWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/ui/Window.h"

namespace {

QColor colorOf(const ClassBrush& brush) {
  if (brush.hollow) return Qt::black;
  return QColor(GetRValue(brush.color), GetGValue(brush.color), GetBValue(brush.color));
}

unsigned keyState(QMouseEvent* event) {
  unsigned state = 0;
  if (event->buttons() & Qt::LeftButton) state |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton) state |= MK_RBUTTON;
  if (event->buttons() & Qt::MiddleButton) state |= MK_MBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) state |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) state |= MK_CONTROL;
  return state;
}

// Button messages come in threes (down, up, double click), left, right, middle.
unsigned buttonOffset(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return WM_RBUTTONDOWN - WM_LBUTTONDOWN;
    case Qt::MiddleButton: return WM_MBUTTONDOWN - WM_LBUTTONDOWN;
    default: return 0;
  }
}

}  // namespace

unsigned virtualKeyOf(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return static_cast<unsigned>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

unsigned characterOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::AltModifier) return 0;
  if (modifiers & Qt::ControlModifier) {
    const int key = event.key();
    return key >= Qt::Key_A && key <= Qt::Key_Z ? ControlCharacter(static_cast<char>(key)) : 0;
  }
  const QString text = event.text();
  return text.isEmpty() ? 0 : text.at(0).unicode();
}

WindowWidget::WindowWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

WindowWidget::~WindowWidget() {
  widgetDestroyed();
  // A window inside another program's window leaves it before it is destroyed; Qt cannot
  // take down a window whose parent it does not own.
  if (QWindow* own = windowHandle(); own && own->parent()) own->setParent(nullptr);
}

TWindow* WindowWidget::window() const { return static_cast<TWindow*>(owner); }

void WindowWidget::send(unsigned message, unsigned wParam, intptr_t lParam) {
  if (owner) owner->SendMessage(message, wParam, lParam);
}

bool WindowWidget::event(QEvent* event) {
  if (deliverPosted(event)) return true;
  // On another screen the window may have another device pixel ratio, and its surface with it.
  if (event->type() == QEvent::ScreenChangeInternal)
    if (TWindow* moved = window()) moved->hostResized();
  switch (event->type()) {
    case QEvent::WindowActivate:
      toldInactive_ = false;
      if (owner) owner->PostMessage(WM_ACTIVATE, WA_ACTIVE, 0);
      break;
    // A modal box or dialog that blocks the window takes the activation from it, as on Windows,
    // even when the window manager has not yet given the window the activation; the
    // deactivation that follows says nothing new.
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
      if (owner && !toldInactive_) owner->PostMessage(WM_ACTIVATE, WA_INACTIVE, 0);
      toldInactive_ = true;
      break;
    default: break;
  }
  return QWidget::event(event);
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  TWindow* shown = window();
  const QRect asked = event->rect();
  if (shown &&
      shown->preparePaint({asked.left(), asked.top(), asked.left() + asked.width(), asked.top() + asked.height()},
                          redirected(nullptr)))
    return;
  QPainter painter(this);
  if (!shown) {
    painter.fillRect(event->rect(), Qt::black);
    return;
  }
  const Bitmap& surface = shown->surface();
  const QRect area(0, 0, surface.logicalWidth(), surface.logicalHeight());
  if (surface) {
    QImage image(reinterpret_cast<const uchar*>(surface.row(0)), surface.width(), surface.height(),
                 surface.bytesPerLine(), QImage::Format_RGB32);
    image.setDevicePixelRatio(surface.scale());
    const QRect part = event->rect() & area;
    const RECT pixels =
        surface.pixelsOf({part.left(), part.top(), part.left() + part.width(), part.top() + part.height()});
    painter.drawImage(QRectF(part), image, QRectF(pixels.left, pixels.top, pixels.width(), pixels.height()));
  }
  // A window grown while a context of it was out shows its background beyond the surface.
  const QRegion beyond = QRegion(event->rect()) - QRegion(area);
  for (const QRect& rect : beyond) painter.fillRect(rect, colorOf(shown->windowClass().background));
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (TWindow* resized = window()) resized->hostResized();
}

void WindowWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange)
    if (TWindow* changed = window()) changed->hostStateChanged();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  askToClose();
}

void WindowWidget::sendMouse(unsigned baseMessage, QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  send(baseMessage, keyState(event), MAKELONG(static_cast<unsigned>(at.x()), static_cast<unsigned>(at.y())));
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  sendMouse(WM_LBUTTONDOWN + buttonOffset(event->button()), event);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  sendMouse(WM_LBUTTONUP + buttonOffset(event->button()), event);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  sendMouse(WM_LBUTTONDBLCLK + buttonOffset(event->button()), event);
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) { sendMouse(WM_MOUSEMOVE, event); }

// A key that types goes on with the character it types, as Windows' TranslateMessage does.
void WindowWidget::sendKey(bool down, QKeyEvent* event) {
  const bool alt = event->modifiers() & Qt::AltModifier;
  const unsigned message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  const intptr_t repeatAndScan = MAKELONG(static_cast<unsigned>(event->count()), event->nativeScanCode());
  send(message, virtualKeyOf(event->key()), repeatAndScan);
  if (const unsigned typed = down ? characterOf(*event) : 0) send(WM_CHAR, typed, repeatAndScan);
}

void WindowWidget::keyPressEvent(QKeyEvent* event) { sendKey(true, event); }

void WindowWidget::keyReleaseEvent(QKeyEvent* event) { sendKey(false, event); }
