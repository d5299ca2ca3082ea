/*
 * Pairs dialog resource names with functions that build the dialogs, and checks that table from
 * both sides. One test walks the known templates and fails for a template without a row. The other
 * builds the dialog of each row, compares its template's name with the row, creates it and looks
 * up the id of each of its control objects in it. A control object whose id is absent from the
 * template therefore shows up here and not when a user opens the dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/CdAudioDialog.h"
#include "dialogs/EffectsDialog.h"
#include "dialogs/LibraryDialog.h"
#include "dialogs/MainDialog.h"
#include "dialogs/NextFileDialog.h"
#include "dialogs/PaletteDialog.h"
#include "dialogs/SetupDialog.h"
#include "platform/ui/Controls.h"
#include "resources/DialogTemplates.h"
#include "support/MediaLog.h"
#include "support/TempDirectory.h"
#include "windows/DisplayWindowTable.h"

namespace {

// TNextFileDialog is given this address, so the variable has to outlive the dialog.
int nextFileSelection = 0;

// Every dialog of the program, made as its users make it, with the show windows' state the
// application hands them. A new dialog adds its row here.
const struct DialogRow {
  std::string resource;
  std::function<std::unique_ptr<TDialog>(ShowMedia&, ShowWindows&)> make;
} kDialogs[] = {
    {"DIALOG_1",
     [](ShowMedia& media, ShowWindows& shows) {
       return std::make_unique<TSetupDialog>(nullptr, media, "DIALOG_1", shows.previewSize);
     }},
    {"DIALOG_2",
     [](ShowMedia& media, ShowWindows& shows) {
       return std::make_unique<TLibraryDialog>(nullptr, media, std::nullopt, shows.previewSize);
     }},
    {"DIALOG_3", [](ShowMedia&, ShowWindows&) { return std::make_unique<TEffectsDialog>(nullptr, "DIALOG_3"); }},
    {"DIALOG_4", [](ShowMedia&, ShowWindows&) { return std::make_unique<TCDAudioDialog>(nullptr, "DIALOG_4"); }},
    {"DIALOG_5", [](ShowMedia& media,
                    ShowWindows& shows) { return std::make_unique<TMainDialog>(nullptr, media, "DIALOG_5", shows); }},
    {"DIALOG_6",
     [](ShowMedia&, ShowWindows&) {
       return std::make_unique<TNextFileDialog>(nullptr, "DIALOG_6", "L0", &nextFileSelection);
     }},
    {"DIALOG_7", [](ShowMedia&, ShowWindows&) { return std::make_unique<TPaletteDialog>(nullptr, "DIALOG_7"); }},
};

TEST(DialogTable, EveryTemplateHasItsDialogInTheTable) {
  for (const DialogTemplate* found : AllDialogTemplates()) {
    const auto row = std::find_if(std::begin(kDialogs), std::end(kDialogs),
                                  [found](const DialogRow& dialog) { return dialog.resource == found->name; });
    EXPECT_NE(row, std::end(kDialogs)) << found->name << " has no row in kDialogs";
  }
}

TEST(DialogTable, EveryControlObjectOfEveryDialogIsBoundToItsTemplate) {
  // Declared first and so destroyed last, after the media log and the show windows' state.
  const TempHome home;
  MediaLog media;
  ShowWindows shows;
  for (const DialogRow& row : kDialogs) {
    SCOPED_TRACE(row.resource);
    const std::unique_ptr<TDialog> dialog = row.make(media.media, shows);
    ASSERT_NE(dialog->Template(), nullptr);
    EXPECT_EQ(dialog->Template()->name, row.resource);
    ASSERT_TRUE(dialog->Create());
    // Without a control object the loop below would check nothing and still pass.
    EXPECT_FALSE(dialog->controls().empty());
    for (const TControl* control : dialog->controls()) EXPECT_TRUE(dialog->HoldsControl(control->Id)) << control->Id;
    // The dialog is taken down before its unique_ptr frees it at the end of the pass.
    dialog->Destroy();
  }
}

}  // namespace
