#include "resources/DialogTemplate.h"

// The slide window's Goto dialog: the library's entries, one line each.
extern const DialogTemplate Dialog6;
const DialogTemplate Dialog6{
    "DIALOG_6",
    "Select Next File",
    {0, 0, 272, 162},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {101, ControlKind::ListBox, "", {8, 8, 256, 116}, LBS_NOTIFY | WS_TABSTOP},
        {104, ControlKind::BorShade, "", {6, 130, 260, 2}, 2},
        {1, ControlKind::BorButton, "", {57, 138, 34, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {2, ControlKind::BorButton, "", {119, 138, 34, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {181, 138, 34, 16}, WS_TABSTOP},
        {102, ControlKind::Control3d, "", {-19, -5, 10, 10}},
    }};
