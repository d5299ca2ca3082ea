#pragma once

#include <span>
#include <string>

#include "platform/ui/DialogTemplate.h"

// Every dialog template of the program. A dialog has two files here, both named after its
// resource: DialogN.h holds the enumeration of its control ids and declares the template,
// DialogN.cpp defines the template from that enumeration. The dialog's class names its controls
// from the same enumeration, so each id is written once:
//
//   // resources/Dialog7.h
//   struct PaletteDialogControl {
//     enum Id : int { UsePicturePalette = 101, ClearScreen = 102 };
//   };
//   extern const DialogTemplate Dialog7;
//
//   // resources/Dialog7.cpp
//   const DialogTemplate Dialog7{"DIALOG_7", "Palette Options", {0, 0, 149, 114}, DS_MODALFRAME | WS_CAPTION,
//       {{PaletteDialogControl::UsePicturePalette, ControlKind::RadioButton, "Use picture palette", {14, 30, 90, 10}},
//        {IDOK, ControlKind::BorButton, "", {19, 85, 25, 16}, BS_DEFPUSHBUTTON},
//        {-1, ControlKind::BorShade, "", {-2, 78, 160, 2}, 2}}};
//
//   // dialogs/PaletteDialog.cpp
//   usePalette(new TRadioButton(this, PaletteDialogControl::UsePicturePalette))
//
// IDOK, IDCANCEL and IDHELP are shared by every dialog; -1 marks a control nobody addresses.
// A new template is also listed in DialogTemplates.cpp, and its dialog in the dialog table of
// tests/dialogs, which opens every dialog and fails when one of its control objects has an id
// its template lacks.

// The template of that resource name ("DIALOG_5"), or null.
const DialogTemplate* FindDialogTemplate(const std::string& name);

std::span<const DialogTemplate* const> AllDialogTemplates();
