#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SaverApplication.h"
#include "platform/system/MessageBox.h"
#include "platform/ui/Help.h"
#include "platform/ui/HostLink.h"
#include "resources/Dialog5.h"
#include "support/TempDirectory.h"

class QWidget;
class TMainDialog;
class TSlideWindow;
class TWindowsObject;

// The program in its normal run mode, in a settings directory of its own, on a clock the test
// moves by hand, with every message box written down and answered by the test.
class ShowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A picture file of one colour (0xRRGGBB) in the home directory, JPEG when the name ends in
  // ".jpg", BMP otherwise; its path.
  std::string picture(const std::string& name, uint32_t rgb, int width = 64, int height = 48);
  // A file that is not a picture (a sound entry).
  std::string sound(const std::string& name);
  // Library L<number> named `name` with these entries, and the lines of MainSetup and Effects
  // a show needs: the interval, and no effects unless the test asks for them.
  void library(int number, const std::string& name, const std::vector<std::string>& entries);
  void setting(const std::string& section, const std::string& key, const std::string& value);
  std::string settingInFile(const std::string& section, const std::string& key);

  // Starts the program as its entry does with that command tail (and pictures given to show)
  // and shows its main window.
  void startProgram(const std::string& commandTail = "",
                    std::optional<TSaverApplication::UnstoredShow> commandLineShow = std::nullopt);
  TMainDialog& mainDialog();
  bool programEnded() const;
  // The on-screen control of that id in a window (a template control or a made button).
  QWidget* control(TWindowsObject& window, ControlId id);
  void click(TWindowsObject& window, ControlId id);
  // Types into the main window's interval field (the main or the setup dialog).
  void typeInterval(const std::string& text, ControlId id = MainDialogControl::DisplayInterval);
  // Handles what waits, then makes `count` table services (201 idle calls each, the table is
  // served at the last).
  void serve(int count = 1);
  // Handles every waiting event and posted message, and takes the transitions in progress to their
  // end as the loop's idle calls do.
  void settle();
  // One step of each transition in progress; false when there was none.
  bool stepTransitions();
  // Works the next modal dialog of that class once it is up (it opens inside the click that
  // follows).
  template <typename Dialog>
  static void whenModalOpens(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act] {
      auto* link = dynamic_cast<HostLink*>(QApplication::activeModalWidget());
      auto* dialog = link ? dynamic_cast<Dialog*>(link->owner) : nullptr;
      ASSERT_NE(dialog, nullptr);
      act(*dialog);
    });
  }

  TSlideWindow* slide(int slot = 0);
  int openSlides() const;
  // The colour (0xRRGGBB) at the centre of a slide window's picture area.
  uint32_t shownColour(TSlideWindow& window);

  TempHome home;
  uint32_t now = 100000;
  std::vector<MessageBoxRecord> boxes;
  std::vector<HelpCall> helpCalls;
  std::function<int(const MessageBoxRecord&)> answer;
  std::unique_ptr<TShowApplication> app;
};

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0x000000;
