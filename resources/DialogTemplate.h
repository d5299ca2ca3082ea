#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/WindowStyles.h"

// A dialog template: the dialog's frame and its controls, positions and sizes in dialog
// units (a quarter of the dialog font's average character width across, an eighth of its
// height down). One file per dialog, resources/DialogN.cpp, defines one template:
//
//   const DialogTemplate Dialog7{
//       "DIALOG_7", "Palette Options", {0, 0, 149, 114}, DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
//       {
//           {101, ControlKind::RadioButton, "Use picture palette", {14, 30, 90, 10}},
//           {1, ControlKind::BorButton, "", {19, 85, 25, 16}, BS_DEFPUSHBUTTON},
//           {-1, ControlKind::BorShade, "", {-2, 78, 160, 2}, 2},
//       }};
//
// and adds itself to the table in DialogTemplates.cpp. Ids are the program's control ids
// (-1 for controls nobody addresses). Radio buttons that follow each other form one group;
// any other control, or WS_GROUP on a radio button, starts the next group. Controls are
// made in the order given; frames, group boxes, shades and texts stay behind the others.
enum class ControlKind {
  Edit,          // one-line text field
  PushButton,    // BS_DEFPUSHBUTTON in the style makes it the default
  CheckBox,      // automatic check box
  RadioButton,   // automatic radio button
  ComboBox,      // drop-down list (CBS_DROPDOWN makes it editable, CBS_SORT sorted)
  ListBox,       // LBS_SORT, LBS_NOTIFY, LBS_MULTIPLESEL in the style
  GroupBox,      // frame with the text as its title
  Frame,         // grey frame (static frame)
  LeftText,      // static text, left aligned
  BorButton,     // push button; ids 1, 2, 998 show "OK", "Cancel", "Help" with the standard icons
  BorShade,      // style 1: shaded frame; 2: horizontal line; 3: vertical line
  Control3d,     // nothing on screen: the look it gave is the platform's own
  Text,          // heading: style 8 large bold, style 4 group caption
};

struct DialogRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

struct ControlTemplate {
  int id = -1;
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

// The template of that resource name ("DIALOG_5"), or null.
const DialogTemplate* FindDialogTemplate(const std::string& name);

// Control ids and styles that templates use (the original's values); window styles are
// those of platform/ui/WindowStyles.h.
constexpr int IDHELP = 998;
constexpr uint32_t BS_DEFPUSHBUTTON = 0x0001;
constexpr uint32_t LBS_NOTIFY = 0x0001;
constexpr uint32_t LBS_SORT = 0x0002;
constexpr uint32_t LBS_MULTIPLESEL = 0x0008;
constexpr uint32_t CBS_DROPDOWN = 0x0002;
constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;
constexpr uint32_t CBS_SORT = 0x0100;
