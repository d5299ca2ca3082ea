#include "resources/Dialog7.h"

// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog7{
    "DIALOG_7",
    "Palette Options",
    {0, 0, 149, 114},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {-1, ControlKind::LeftText, "These options apply only to displays", {8, 6, 134, 8}},
        {-1, ControlKind::LeftText, "with 256 colours or less.", {8, 14, 134, 8}},
        {-1, ControlKind::Frame, "", {8, 27, 132, 26}},
        {PaletteDialogControl::PicturePalette, ControlKind::RadioButton, "Optimize palette for each picture",
         {14, 30, 122, 10}, WS_GROUP | WS_TABSTOP},
        {PaletteDialogControl::FixedPalette, ControlKind::RadioButton, "Use fixed palette for all pictures",
         {14, 40, 122, 10}},
        {PaletteDialogControl::ClearScreen, ControlKind::CheckBox, "Clear screen before each new picture",
         {9, 60, 134, 10}, WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {-2, 78, 153, 2}, 2},
        {IDOK, ControlKind::BorButton, "", {19, 85, 25, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, ControlKind::BorButton, "", {59, 85, 25, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {99, 85, 25, 16}, WS_TABSTOP},
        {PaletteDialogControl::Look3d, ControlKind::Control3d, "", {-24, 9, 10, 10}},
    }};
// clang-format on
