/*
 * Puts a window's retained surface on the screen and turns Qt's events into the program's own.
 * Mouse and key handlers translate their event and send it at once, while activation changes are
 * posted to the queue. Painting first offers its target to preparePaint and copies pixels from the
 * surface only when that returns false. The owner pointer links the widget to its window object
 * and can be null, so it is tested before use.
 */
#include "platform/ui/WindowWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/ui/Window.h"

namespace {

// A hollow brush has no colour of its own, yet paintEvent must fill the pixels beyond the surface
// with something, hence black.
QColor colorOf(const ClassBrush& brush) {
  if (brush.hollow) return Qt::black;
  return QColor(GetRValue(brush.color), GetGValue(brush.color), GetBValue(brush.color));
}

Modifiers modifiersOf(Qt::KeyboardModifiers modifiers) {
  return {bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::ControlModifier),
          bool(modifiers & Qt::AltModifier)};
}

// Buttons other than right and middle, such as the side buttons of a mouse, count as left.
MouseButton buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

POINT pointOf(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  return {at.x(), at.y()};
}

}  // namespace

Key keyOf(int qtKey) {
  // Qt's codes for these keys are their ASCII codes, and the cast relies on Key using the same
  // values.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return static_cast<Key>(qtKey);
  // Function keys are numbered from 1: Key_F5 - Key_F1 + 1 gives 5.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return FunctionKey(qtKey - Qt::Key_F1 + 1);
  switch (qtKey) {
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Alt: return Key::Alt;
    case Qt::Key_Pause: return Key::Pause;
    case Qt::Key_CapsLock: return Key::CapsLock;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    default: return Key::None;
  }
}

char32_t characterOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Tested before Ctrl, so Ctrl+Alt+A gives 0 and not the control character 1.
  if (modifiers & Qt::AltModifier) return 0;
  if (modifiers & Qt::ControlModifier) {
    const int key = event.key();
    return key >= Qt::Key_A && key <= Qt::Key_Z ? ControlCharacter(static_cast<char>(key)) : 0;
  }
  const QString text = event.text();
  return text.isEmpty() ? 0 : text.at(0).unicode();
}

WindowWidget::WindowWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt then erases nothing before a paint, so paintEvent has to cover the whole area it is asked
  // for.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

WindowWidget::~WindowWidget() {
  widgetDestroyed();
  // A window inside another program's window leaves it before it is destroyed; Qt cannot
  // take down a window whose parent it does not own.
  if (QWindow* own = windowHandle(); own && own->parent()) own->setParent(nullptr);
}

// The cast is unchecked: the owner of this widget must be a TWindow. Destroy clears the owner
// while the widget itself lives on until deleteLater takes effect, so events arriving in between
// find null here.
TWindow* WindowWidget::window() const { return static_cast<TWindow*>(owner); }

void WindowWidget::send(const Event& event) {
  if (owner) owner->Send(event);
}

bool WindowWidget::event(QEvent* event) {
  if (deliverPosted(event)) return true;
  // On another screen the window may have another device pixel ratio, and its surface with it.
  if (event->type() == QEvent::ScreenChangeInternal)
    if (TWindow* moved = window()) moved->hostResized();
  switch (event->type()) {
    case QEvent::WindowActivate:
      toldInactive_ = false;
      if (owner) owner->Post(Activate{Activation::Window, true});
      break;
    // A modal box or dialog that blocks the window takes the activation from it, as on Windows,
    // even when the window manager has not yet given the window the activation; the
    // deactivation that follows says nothing new.
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
      // Blocking by a dialog posts one Activate with false and sets the flag; the WindowDeactivate
      // that follows then posts nothing. The next WindowActivate clears the flag.
      if (owner && !toldInactive_) owner->Post(Activate{Activation::Window, false});
      toldInactive_ = true;
      break;
    default: break;
  }
  return QWidget::event(event);
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  TWindow* shown = window();
  // A QRect's right() is its last column, while the RECT passed on ends one past it: left 10 and
  // width 5 give 15, not 14. The sums below therefore use width and height.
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
    // The image only views the surface's memory, so the surface must stay in place until drawImage
    // is done.
    QImage image(reinterpret_cast<const uchar*>(surface.row(0)), surface.width(), surface.height(),
                 surface.bytesPerLine(), QImage::Format_RGB32);
    image.setDevicePixelRatio(surface.scale());
    const QRect part = event->rect() & area;
    const RECT pixels =
        surface.pixelsOf({part.left(), part.top(), part.left() + part.width(), part.top() + part.height()});
    // The target is in logical units and the source in the image's pixels; the two differ when the
    // scale is not 1.
    painter.drawImage(QRectF(part), image, QRectF(pixels.left, pixels.top, pixels.width(), pixels.height()));
  }
  // A window grown while a context of it was out shows its background beyond the surface.
  const QRegion beyond = QRegion(event->rect()) - QRegion(area);
  // With a surface 100 units wide and a request for 120, the strip from 100 to 119 is filled here.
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
  // Ignoring the event keeps Qt from hiding the window by itself; whether it closes is left to
  // askToClose.
  event->ignore();
  askToClose();
}

void WindowWidget::sendClick(QMouseEvent* event, bool doubleClick) {
  send(Click{pointOf(*event), buttonOf(event->button()), doubleClick});
}

void WindowWidget::mousePressEvent(QMouseEvent* event) { sendClick(event, false); }

// Qt delivers the first press of a double click as an ordinary press, so the program gets a Click
// with false and then one with true.
void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) { sendClick(event, true); }

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  // The last field says whether a main button is held during the move; side buttons do not count
  // here, though a click of one is sent as left.
  send(MouseMove{pointOf(*event), modifiersOf(event->modifiers()),
                 bool(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton))});
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  // Key and character are independent: a comma has Key::None but still carries its character. The
  // event stays accepted, so Qt does not pass it on to a parent widget.
  send(KeyPress{keyOf(event->key()), modifiersOf(event->modifiers()), characterOf(*event)});
}
