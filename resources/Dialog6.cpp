#include "resources/Dialog6.h"

// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog6{
    "DIALOG_6",
    "Select Next File",
    {0, 0, 272, 162},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {NextFileDialogControl::EntryList, ControlKind::ListBox, "", {8, 8, 256, 116}, LBS_NOTIFY | WS_TABSTOP},
        {NextFileDialogControl::Shade, ControlKind::BorShade, "", {6, 130, 260, 2}, 2},
        {IDOK, ControlKind::BorButton, "", {57, 138, 34, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, ControlKind::BorButton, "", {119, 138, 34, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {181, 138, 34, 16}, WS_TABSTOP},
        {NextFileDialogControl::Look3d, ControlKind::Control3d, "", {-19, -5, 10, 10}},
    }};
// clang-format on
