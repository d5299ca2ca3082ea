#include "resources/DialogTemplate.h"

// The main dialog.
extern const DialogTemplate Dialog5;
const DialogTemplate Dialog5{
    "DIALOG_5",
    "Lumavist",
    {0, 0, 216, 188},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
    {
        {-1, ControlKind::Text, "Lumavist v1.0", {-1, 6, 218, 22}, 8},

        {-1, ControlKind::Frame, "", {6, 36, 93, 18}},
        {-1, ControlKind::LeftText, "Display Interval", {8, 41, 52, 8}},
        {101, ControlKind::Edit, "", {62, 39, 23, 12}, WS_TABSTOP},

        {109, ControlKind::GroupBox, "", {6, 58, 93, 21}},
        {-1, ControlKind::Text, "Pictures in Window", {8, 58, 65, 8}, 4},
        {104, ControlKind::RadioButton, "1", {9, 65, 13, 12}, WS_TABSTOP},
        {111, ControlKind::RadioButton, "4", {24, 65, 15, 12}},
        {112, ControlKind::RadioButton, "9", {39, 65, 14, 12}},
        {113, ControlKind::RadioButton, "Random", {55, 65, 36, 12}},

        {103, ControlKind::GroupBox, "", {6, 82, 93, 21}},
        {-1, ControlKind::Text, "Initial Display Mode", {8, 82, 46, 8}, 4},
        {121, ControlKind::RadioButton, "Window", {9, 90, 37, 12}, WS_GROUP | WS_TABSTOP},
        {122, ControlKind::RadioButton, "Full Screen", {49, 90, 47, 12}},

        {-1, ControlKind::Frame, "", {6, 107, 93, 34}},
        {102, ControlKind::CheckBox, "Enlarge to fit window", {9, 109, 82, 10}, WS_TABSTOP},
        {117, ControlKind::CheckBox, "Play music and sounds", {9, 119, 81, 10}, WS_TABSTOP},
        {118, ControlKind::CheckBox, "Display File Names", {9, 129, 83, 10}, WS_TABSTOP},

        {-1, ControlKind::Frame, "", {110, 36, 100, 42}},
        {-1, ControlKind::Text, "Picture Library", {112, 32, 48, 8}, 4},
        {105, ControlKind::ComboBox, "", {113, 43, 90, 128}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {106, ControlKind::PushButton, "New", {113, 59, 27, 14}, WS_TABSTOP},
        {107, ControlKind::PushButton, "Edit", {145, 59, 27, 14}, WS_TABSTOP},
        {108, ControlKind::PushButton, "Delete", {177, 59, 27, 14}, WS_TABSTOP},

        {115, ControlKind::PushButton, "Effects", {110, 83, 29, 14}, WS_TABSTOP},
        {116, ControlKind::PushButton, "CD Audio", {143, 83, 34, 14}, WS_TABSTOP},
        {125, ControlKind::PushButton, "Palette", {181, 83, 29, 14}, WS_TABSTOP},

        {110, ControlKind::GroupBox, "", {110, 103, 100, 21}},
        {-1, ControlKind::Text, "Picture Advance", {112, 103, 53, 8}, 4},
        {123, ControlKind::RadioButton, "Automatic", {114, 111, 43, 12}, WS_GROUP | WS_TABSTOP},
        {124, ControlKind::RadioButton, "Manual", {161, 111, 34, 12}},

        {126, ControlKind::PushButton, "Install Screen Saver", {110, 130, 100, 11}, WS_TABSTOP},

        {119, ControlKind::BorButton, "Start", {53, 149, 25, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {120, ControlKind::BorButton, "Exit", {95, 149, 25, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {137, 149, 25, 16}, WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {52, 174, 114, 10}, 1},
        {114, ControlKind::Control3d, "", {-19, -5, 10, 10}},
    }};
