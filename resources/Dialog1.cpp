#include "resources/Dialog1.h"

using C = SetupDialogControl;

// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog1{
    "DIALOG_1",
    "Lumavist Setup",
    {0, 0, 220, 184},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME,
    {
        {C::Heading, ControlKind::Text, "Lumavist v1.0", {0, 6, 220, 22}, 8},

        {-1, ControlKind::Frame, "", {7, 35, 93, 18}},
        {-1, ControlKind::LeftText, "Display Interval", {9, 40, 52, 8}},
        {C::DisplayInterval, ControlKind::Edit, "", {63, 38, 23, 12}, WS_TABSTOP},

        {C::PicturesGroup, ControlKind::GroupBox, "", {7, 58, 93, 21}},
        {-1, ControlKind::Text, "Pictures in Window", {9, 58, 64, 8}, 4},
        {C::OnePicture, ControlKind::RadioButton, "1", {10, 65, 13, 12}, WS_TABSTOP},
        {C::FourPictures, ControlKind::RadioButton, "4", {25, 65, 15, 12}},
        {C::NinePictures, ControlKind::RadioButton, "9", {40, 65, 14, 12}},
        {C::RandomPictures, ControlKind::RadioButton, "Random", {56, 65, 36, 12}},

        {-1, ControlKind::Frame, "", {7, 86, 93, 45}},
        {C::EnlargeToFit, ControlKind::CheckBox, "Enlarge to fit screen", {10, 88, 82, 10}, WS_TABSTOP},
        {C::PlaySounds, ControlKind::CheckBox, "Play music and sounds", {10, 98, 81, 10}, WS_TABSTOP},
        {C::DisplayFileNames, ControlKind::CheckBox, "Display File Names", {10, 108, 83, 10}, WS_TABSTOP},
        {C::SetWallpaper, ControlKind::CheckBox, "Set wallpaper on exit", {10, 118, 83, 10}, WS_TABSTOP},

        {-1, ControlKind::Frame, "", {111, 35, 100, 44}},
        {-1, ControlKind::Text, "Picture Library", {113, 31, 48, 8}, 4},
        {C::LibraryList, ControlKind::ComboBox, "", {116, 42, 90, 124}, CBS_DROPDOWNLIST | WS_TABSTOP},
        {C::NewLibrary, ControlKind::PushButton, "New", {115, 59, 27, 14}, WS_TABSTOP},
        {C::EditLibrary, ControlKind::PushButton, "Edit", {147, 59, 27, 14}, WS_TABSTOP},
        {C::DeleteLibrary, ControlKind::PushButton, "Delete", {179, 59, 27, 14}, WS_TABSTOP},

        {-1, ControlKind::Frame, "", {111, 86, 100, 45}},
        {C::CdAudio, ControlKind::PushButton, "CD Audio", {129, 92, 66, 13}, WS_TABSTOP},
        {C::Effects, ControlKind::PushButton, "Effects", {129, 111, 29, 13}, WS_TABSTOP},
        {C::Palette, ControlKind::PushButton, "Palette", {166, 111, 29, 13}, WS_TABSTOP},

        {IDOK, ControlKind::BorButton, "", {54, 143, 25, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, ControlKind::BorButton, "", {98, 143, 25, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {140, 143, 25, 16}, WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {55, 169, 114, 10}, 1},
        {C::Look3d, ControlKind::Control3d, "", {-19, 5, 10, 10}},
    }};
// clang-format on
