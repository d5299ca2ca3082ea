#include "resources/Dialog5.h"

// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog5{
    "DIALOG_5",
    "Lumavist",
    {0, 0, 216, 188},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
    {
        {-1, ControlKind::Text, "Lumavist v1.0", {-1, 6, 218, 22}, 8},

        {-1, ControlKind::Frame, "", {6, 36, 93, 18}},
        {-1, ControlKind::LeftText, "Display Interval", {8, 41, 52, 8}},
        {MainDialogControl::DisplayInterval, ControlKind::Edit, "", {62, 39, 23, 12}, WS_TABSTOP},

        {MainDialogControl::PicturesGroup, ControlKind::GroupBox, "", {6, 58, 93, 21}},
        {-1, ControlKind::Text, "Pictures in Window", {8, 58, 65, 8}, 4},
        {MainDialogControl::OnePicture, ControlKind::RadioButton, "1", {9, 65, 13, 12}, WS_TABSTOP},
        {MainDialogControl::FourPictures, ControlKind::RadioButton, "4", {24, 65, 15, 12}},
        {MainDialogControl::NinePictures, ControlKind::RadioButton, "9", {39, 65, 14, 12}},
        {MainDialogControl::RandomPictures, ControlKind::RadioButton, "Random", {55, 65, 36, 12}},

        {MainDialogControl::DisplayModeGroup, ControlKind::GroupBox, "", {6, 82, 93, 21}},
        {-1, ControlKind::Text, "Initial Display Mode", {8, 82, 46, 8}, 4},
        {MainDialogControl::WindowMode, ControlKind::RadioButton, "Window", {9, 90, 37, 12}, WS_GROUP | WS_TABSTOP},
        {MainDialogControl::FullScreenMode, ControlKind::RadioButton, "Full Screen", {49, 90, 47, 12}},

        {-1, ControlKind::Frame, "", {6, 107, 93, 34}},
        {MainDialogControl::EnlargeToFit, ControlKind::CheckBox, "Enlarge to fit window", {9, 109, 82, 10}, WS_TABSTOP},
        {MainDialogControl::PlaySounds, ControlKind::CheckBox, "Play music and sounds", {9, 119, 81, 10}, WS_TABSTOP},
        {MainDialogControl::DisplayFileNames, ControlKind::CheckBox, "Display File Names", {9, 129, 83, 10}, WS_TABSTOP},

        {-1, ControlKind::Frame, "", {110, 36, 100, 42}},
        {-1, ControlKind::Text, "Picture Library", {112, 32, 48, 8}, 4},
        {MainDialogControl::LibraryList, ControlKind::ComboBox, "", {113, 43, 90, 128}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {MainDialogControl::NewLibrary, ControlKind::PushButton, "New", {113, 59, 27, 14}, WS_TABSTOP},
        {MainDialogControl::EditLibrary, ControlKind::PushButton, "Edit", {145, 59, 27, 14}, WS_TABSTOP},
        {MainDialogControl::DeleteLibrary, ControlKind::PushButton, "Delete", {177, 59, 27, 14}, WS_TABSTOP},

        {MainDialogControl::Effects, ControlKind::PushButton, "Effects", {110, 83, 29, 14}, WS_TABSTOP},
        {MainDialogControl::CdAudio, ControlKind::PushButton, "CD Audio", {143, 83, 34, 14}, WS_TABSTOP},
        {MainDialogControl::Palette, ControlKind::PushButton, "Palette", {181, 83, 29, 14}, WS_TABSTOP},

        {MainDialogControl::AdvanceGroup, ControlKind::GroupBox, "", {110, 103, 100, 21}},
        {-1, ControlKind::Text, "Picture Advance", {112, 103, 53, 8}, 4},
        {MainDialogControl::AutomaticAdvance, ControlKind::RadioButton, "Automatic", {114, 111, 43, 12}, WS_GROUP | WS_TABSTOP},
        {MainDialogControl::ManualAdvance, ControlKind::RadioButton, "Manual", {161, 111, 34, 12}},

        {MainDialogControl::InstallSaver, ControlKind::PushButton, "Install Screen Saver", {110, 130, 100, 11}, WS_TABSTOP},

        {MainDialogControl::Start, ControlKind::BorButton, "Start", {53, 149, 25, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {MainDialogControl::Exit, ControlKind::BorButton, "Exit", {95, 149, 25, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {137, 149, 25, 16}, WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {52, 174, 114, 10}, 1},
        {MainDialogControl::Look3d, ControlKind::Control3d, "", {-19, -5, 10, 10}},
    }};
// clang-format on
