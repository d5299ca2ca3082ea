#include "resources/Dialog4.h"

// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog4{
    "DIALOG_4",
    "CD Audio",
    {91, 35, 169, 137},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {CdAudioDialogControl::NoCdAudio, ControlKind::RadioButton, "Don't play any audio CD tracks", {10, 13, 118, 11},
         WS_GROUP | WS_TABSTOP},
        {CdAudioDialogControl::InSequence, ControlKind::RadioButton, "Play tracks in sequence", {10, 23, 112, 11}},
        {CdAudioDialogControl::RandomOrder, ControlKind::RadioButton, "Play tracks in random order", {10, 33, 110, 11}},
        {CdAudioDialogControl::FromScratch, ControlKind::RadioButton, "Start from scratch after interruption",
         {10, 60, 134, 11}, WS_GROUP | WS_TABSTOP},
        {CdAudioDialogControl::FromPoint, ControlKind::RadioButton, "Resume from point of interruption",
         {10, 70, 134, 11}},
        {CdAudioDialogControl::FromTrackStart, ControlKind::RadioButton, "Resume from beginning of interrupted track",
         {10, 80, 151, 11}},
        {IDOK, ControlKind::BorButton, "", {26, 106, 25, 16}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, ControlKind::BorButton, "", {68, 106, 25, 16}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {110, 106, 25, 16}, WS_TABSTOP},
        {-1, ControlKind::Frame, "", {6, 55, 157, 38}},
        {-1, ControlKind::Frame, "", {6, 8, 157, 38}},
        {-1, ControlKind::LeftText, "Restart Action", {9, 51, 49, 8}},
        {-1, ControlKind::LeftText, "Play Order", {8, 4, 37, 8}},
        {CdAudioDialogControl::Shade, ControlKind::BorShade, "", {0, 99, 170, 1}, 2},
        {CdAudioDialogControl::Look3d, ControlKind::Control3d, "", {-24, 9, 10, 10}},
    }};
// clang-format on
