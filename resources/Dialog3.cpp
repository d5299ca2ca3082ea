#include "resources/Dialog3.h"

// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog3{
    "DIALOG_3",
    "Display Effects",
    {0, 0, 209, 147},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {EffectsDialogControl::EffectList, ControlKind::ListBox, "", {10, 9, 121, 91},
         LBS_NOTIFY | LBS_MULTIPLESEL | WS_TABSTOP},
        {EffectsDialogControl::SelectAll, ControlKind::PushButton, "Select All", {143, 7, 48, 16}, WS_TABSTOP},
        {EffectsDialogControl::SelectNone, ControlKind::PushButton, "Select None", {143, 28, 48, 16}, WS_TABSTOP},
        {-1, ControlKind::LeftText, "Effects order", {143, 50, 57, 8}},
        {EffectsDialogControl::Order, ControlKind::ComboBox, "", {143, 59, 57, 33}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {143, 79, 57, 18}, 1},
        {-1, ControlKind::LeftText, "Speed:", {148, 84, 26, 8}},
        {EffectsDialogControl::Speed, ControlKind::Edit, "", {176, 82, 18, 12}, WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {0, 106, 209, 2}, 2},
        {IDOK, ControlKind::BorButton, "", {40, 115, 32, 20}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, ControlKind::BorButton, "", {89, 115, 32, 20}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {137, 115, 32, 20}, WS_TABSTOP},
        {EffectsDialogControl::Look3d, ControlKind::Control3d, "", {-24, 9, 10, 10}},
    }};
// clang-format on
