#include "resources/Dialog2.h"

// The library editor. The drive, directory and file lists are wider than a drive letter and
// an 8.3 name need: they show place names and long file names, and the selected list and the
// path text follow; the button column moves right with them. The dialog fills the lists in
// their order itself (places as they come, "[..]" first, names in natural order), so none of
// them sorts.
// A control to a line, as the template lists them.
// clang-format off
const DialogTemplate Dialog2{
    "DIALOG_2",
    "Edit Library",
    {0, 0, 301, 250},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    {
        {-1, ControlKind::LeftText, "Library Name:", {15, 11, 48, 8}},
        {LibraryDialogControl::LibraryName, ControlKind::Edit, "", {63, 9, 100, 12}, WS_TABSTOP},
        {-1, ControlKind::LeftText, "Path:", {15, 24, 20, 8}},
        {LibraryDialogControl::PathText, ControlKind::LeftText, "/", {33, 24, 202, 8}, SS_PATHELLIPSIS},
        {-1, ControlKind::Frame, "", {10, 5, 230, 34}},

        {-1, ControlKind::LeftText, "Drives:", {10, 46, 48, 8}},
        {-1, ControlKind::LeftText, "Directories:", {64, 46, 70, 8}},
        {-1, ControlKind::LeftText, "Files:", {140, 46, 100, 8}},
        {LibraryDialogControl::DriveList, ControlKind::ListBox, "", {10, 57, 48, 69}, LBS_NOTIFY | WS_TABSTOP},
        {LibraryDialogControl::DirectoryList, ControlKind::ListBox, "", {64, 57, 70, 71}, LBS_NOTIFY | WS_TABSTOP},
        {LibraryDialogControl::FileList, ControlKind::ListBox, "", {140, 57, 100, 69}, LBS_NOTIFY | WS_TABSTOP},

        {-1, ControlKind::LeftText, "Selected Files:", {11, 129, 56, 8}},
        {LibraryDialogControl::MoveMessage, ControlKind::LeftText, "", {66, 129, 174, 8}},
        {LibraryDialogControl::SelectedList, ControlKind::ListBox, "", {10, 139, 230, 91}, LBS_NOTIFY | WS_TABSTOP},
        {LibraryDialogControl::AllowDuplicates, ControlKind::CheckBox, "Allow duplicate file selections", {10, 232, 151, 10}, WS_TABSTOP},

        {IDOK, ControlKind::BorButton, "", {258, 8, 35, 20}, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, ControlKind::BorButton, "", {258, 37, 35, 20}, WS_TABSTOP},
        {IDHELP, ControlKind::BorButton, "", {258, 66, 35, 20}, WS_TABSTOP},
        {LibraryDialogControl::Preview, ControlKind::PushButton, "Preview", {258, 100, 35, 15}, WS_TABSTOP},
        {LibraryDialogControl::AddFile, ControlKind::PushButton, "Add File", {258, 131, 35, 15}, WS_TABSTOP},
        {LibraryDialogControl::Remove, ControlKind::PushButton, "Remove", {258, 154, 35, 15}, WS_TABSTOP},
        {LibraryDialogControl::Reorder, ControlKind::PushButton, "Reorder", {258, 178, 35, 15}, WS_TABSTOP},
        {LibraryDialogControl::AddAll, ControlKind::PushButton, "Add All", {258, 200, 35, 15}, WS_TABSTOP},
        {LibraryDialogControl::ClearAll, ControlKind::PushButton, "Clear All", {258, 223, 35, 15}, WS_TABSTOP},
        {-1, ControlKind::BorShade, "", {251, 0, 1, 250}, 3},
        {-1, ControlKind::BorShade, "", {251, 94, 50, 1}, 2},
        {LibraryDialogControl::Shade, ControlKind::BorShade, "", {251, 121, 50, 1}, 2},
        {LibraryDialogControl::Look3d, ControlKind::Control3d, "", {-28, 21, 11, 12}},
    }};
// clang-format on
