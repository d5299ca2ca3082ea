#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLineShow.h"
#include "app/HackOptions.h"
#include "media/ShowMedia.h"
#include "platform/cd/CdDrive.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/WavePlayer.h"
#include "platform/ui/Application.h"
#include "windows/DisplayWindowTable.h"

class EarlyDecode;
class TDialog;
class TWindow;

// The application of all three run modes: picks the main window by the command tail and
// drives the shows from idle time.
class TSaverApplication : public TApplication {
 public:
  TSaverApplication(std::string name, std::string commandLine, int showCommand);
  // The main window goes before the devices its shows play on.
  ~TSaverApplication() override;

  // The run's wave channel, music stream and CD drive, and what its windows share of them; a
  // test may point Media at devices of its own.
  const std::unique_ptr<WavePlayer> Wave = MakeWavePlayer();
  const std::unique_ptr<MusicPlayer> Music = MakeMusicPlayer();
  const std::unique_ptr<CdDrive> Cd = MakeCdDrive();
  ShowMedia Media{*Wave, *Music, *Cd};

  bool InteractiveMode = false;
  TDialog* TheSetupDialog = nullptr;
  TDialog* TheMainDialog = nullptr;
  int16_t TableCursor = 0;
  int16_t IdleCount = 0;
  TWindow* TheSaverWindow = nullptr;
  // The daemon's window the saver draws in when it runs as a screen-saver daemon's hack.
  HackTarget Hack;
  // Pictures given on the command line: in the application's mode, one slide window on them,
  // in the display-window table's first slot, takes the main dialog's place.
  using UnstoredShow = ::UnstoredShow;
  std::optional<UnstoredShow> CommandLineShow;
  // The decode of that show's first picture, begun before the session (DecodeFirstEntryEarly).
  std::unique_ptr<EarlyDecode> EarlyFirstPicture;
  // The display-window table and the sizes new show windows open at.
  ShowWindows Shows;

  void InitMainWindow() override;
  // The saver window steps on every call, and so does each slide window with a transition in
  // progress (once: its service, if it falls on this call, is that step); otherwise the
  // display-window table is served on one call in every 201, one occupied slot per service, in turn.
  void IdleAction() override;

  void windowDeleted(TWindowsObject* window) override;
  void EventsHandled() override;

  virtual void NewSaverWindow();
  virtual void NewSetupDialog() {}
  virtual void NewMainDialog() {}
  // Constructs the slide window of CommandLineShow into the table's first slot.
  virtual void NewCommandLineShow() {}

  static constexpr int16_t kIdleCallsBetweenServices = 200;

 protected:
  // A slide window's report of nothing to do holds until it is served again or an event
  // comes; the loop may wait only while every open slide window has reported, and then until
  // the soonest of their ticks.
  void IdleQuietReported(const IdleQuiet& quiet) override;
  // With the main dialog open, as its Exit ends the program: the dialog's settings are saved
  // first, and an interval that is not a number keeps it open, saying so.
  void EndProgram() override;

 private:
  void reportTableQuiet();
  void serve(int slot);

  int servingSlot_ = -1;
  std::array<std::optional<IdleQuiet>, 8> slotQuietUntil_;
};

// The program's own factories for the three main windows.
class TShowApplication : public TSaverApplication {
 public:
  using TSaverApplication::TSaverApplication;

  void NewSaverWindow() override;
  void NewSetupDialog() override;
  void NewMainDialog() override;
  void NewCommandLineShow() override;
};
