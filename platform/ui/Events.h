#pragma once

#include <functional>
#include <type_traits>
#include <variant>

#include "platform/gdi/GdiTypes.h"

// What the window system tells a window, as the window framework hands it to the window's
// handlers (TWindowsObject's on… functions).

// Keys by their virtual-key codes (Windows' values): letters and digits are their capitals.
enum class Key : unsigned {
  None = 0,
  Backspace = 0x08,
  Tab = 0x09,
  Return = 0x0D,
  Shift = 0x10,
  Control = 0x11,
  Alt = 0x12,
  Pause = 0x13,
  CapsLock = 0x14,
  Escape = 0x1B,
  Space = 0x20,
  PageUp = 0x21,
  PageDown = 0x22,
  End = 0x23,
  Home = 0x24,
  Left = 0x25,
  Up = 0x26,
  Right = 0x27,
  Down = 0x28,
  Insert = 0x2D,
  Delete = 0x2E,
  F1 = 0x70,
};

// 'A' … 'Z' and '0' … '9'.
constexpr Key KeyOf(char letterOrDigit) { return static_cast<Key>(letterOrDigit); }
// F1 … F24.
constexpr Key FunctionKey(int number) { return static_cast<Key>(static_cast<unsigned>(Key::F1) + number - 1); }

// The character a key press types with Ctrl and a letter ('A' … 'Z'): Ctrl+A 1 … Ctrl+Z 26.
constexpr char32_t ControlCharacter(char letter) { return static_cast<char32_t>(letter - 'A' + 1); }

struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool operator==(const Modifiers&) const = default;
};

// A key pressed, with what it types on the keyboard's layout (with Ctrl a letter's control
// character; nothing for a key that types nothing and for any key with Alt).
struct KeyPress {
  Key key = Key::None;
  Modifiers modifiers;
  char32_t typed = 0;
  bool operator==(const KeyPress&) const = default;
};

// The mouse moved over the client area; `point` in its coordinates.
struct MouseMove {
  POINT point;
  Modifiers modifiers;
  bool buttonHeld = false;
};

enum class MouseButton { Left, Right, Middle };

// A mouse button pressed over the client area, or pressed again soon after as a double click.
struct Click {
  POINT point;
  MouseButton button = MouseButton::Left;
  bool doubleClick = false;
};

enum class ResizeKind { Restored, Minimized, Maximized };

// The client area has a new size or the window a new state; a minimized window's size is (0, 0).
struct Resize {
  SIZE size;
  ResizeKind kind = ResizeKind::Restored;
  bool operator==(const Resize&) const = default;
};

// The window, or the program as a whole among the desktop's programs, gained or lost the
// activation.
enum class Activation { Window, Program };
struct Activate {
  Activation of = Activation::Window;
  bool active = false;
};

// The close box, or the program's own wish to close the window as it does.
struct Close {};

// The window menu's commands, and the system's wish to start a screen saver.
enum class SystemCommand { Minimize, Maximize, Close, Restore, ScreenSave };
struct SysCommand {
  SystemCommand command = SystemCommand::Close;
};

// What the user did with a control.
enum class Notice { Clicked, SelectionChanged, DoubleClicked, SelectionCancelled, Edited };

// A control's id: a dialog's enumeration of its controls (resources/), or one of the shared
// ids (IDOK, IDCANCEL, IDHELP; -1 for a control nobody addresses).
class ControlId {
 public:
  constexpr ControlId(int id) : id_(id) {}  // NOLINT(google-explicit-constructor): the shared ids
  template <typename Control>
  requires std::is_enum_v<Control>
  constexpr ControlId(Control control) : id_(static_cast<int>(control)) {}  // NOLINT(google-explicit-constructor)

  constexpr int value() const { return id_; }
  template <typename Control>
  requires std::is_enum_v<Control>
  constexpr Control as() const { return static_cast<Control>(id_); }
  constexpr bool operator==(const ControlId&) const = default;

 private:
  int id_;
};

// A control of the window was used.
struct Command {
  ControlId control;
  Notice notice = Notice::Clicked;
};

// A call the program posts to one of its windows: it runs in its turn, as the window's handler.
struct PostedCall {
  std::function<void()> run;
};
