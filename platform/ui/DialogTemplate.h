#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/MessageBox.h"
#include "platform/ui/Events.h"
#include "platform/ui/WindowStyles.h"

// A dialog template: the dialog's frame and its controls, positions and sizes in dialog
// units (a quarter of the dialog font's average character width across, an eighth of its
// height down). The templates themselves are data in resources/ (see resources/DialogTemplates.h).
// Ids are the program's control ids (-1 for controls nobody addresses). Radio buttons that follow
// each other form one group; any other control, or WS_GROUP on a radio button, starts the next
// group. Controls are made in the order given; frames, group boxes, shades and texts stay behind
// the others.
enum class ControlKind {
  Edit,         // one-line text field
  PushButton,   // BS_DEFPUSHBUTTON in the style makes it the default
  CheckBox,     // automatic check box
  RadioButton,  // automatic radio button
  ComboBox,     // drop-down list (CBS_DROPDOWN makes it editable, CBS_SORT sorted)
  ListBox,      // LBS_SORT, LBS_NOTIFY, LBS_MULTIPLESEL in the style
  GroupBox,     // frame with the text as its title
  Frame,        // grey frame (static frame)
  LeftText,     // static text, left aligned
  BorButton,    // push button; ids 1, 2, 998 show "OK", "Cancel", "Help" with the standard icons
  BorShade,     // style 1: shaded frame; 2: horizontal line; 3: vertical line
  Control3d,    // nothing on screen: the look it gave is the platform's own
  Text,         // heading: style 8 large bold, style 4 group caption
};

struct DialogRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

struct ControlTemplate {
  ControlId id = -1;
  ControlKind kind = ControlKind::LeftText;
  std::string text;
  DialogRect rect;
  uint32_t style = 0;
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  DialogRect rect;
  uint32_t style = 0;
  std::vector<ControlTemplate> controls;
};

// Control ids and styles that templates use, with Windows' values (IDOK and IDCANCEL are those of
// the message boxes); window styles are those of
// platform/ui/WindowStyles.h.
constexpr int IDHELP = 998;
constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001;
constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_SORT = 0x0002;
constexpr uint32_t LBS_MULTIPLESEL = 0x0008;
constexpr uint32_t CBS_DROPDOWN = 0x0002;
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
constexpr uint32_t CBS_SORT = 0x0100;
// A left text too long for its place shows its beginning and end around an ellipsis.
constexpr uint32_t SS_PATHELLIPSIS = 0x8000;
