#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/DisplayWindow.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/Controls.h"
#include "windows/DisplayWindowTable.h"
#include "windows/ShuffledOrder.h"

class DesktopSaverHold;

// A captioned, sizable window that shows the current library's entries one after another
// below a bar of six buttons: automatically after the display interval or on the user's
// command, in a window or over the whole screen.
class TSlideWindow : public TDisplayWindow {
 public:
  // `slot` is the slot of `shows`' table that will hold this window; the destructor empties it.
  // The window opens at `shows`' slide size and keeps it up to date.
  TSlideWindow(TWindowsObject* parent, ShowMedia& media, std::string title, ShowWindows& shows, TWindow** slot,
               bool startWindowed, bool startAutomatic);
  // A show of `entries`, a library that is not stored, with the same settings.
  TSlideWindow(TWindowsObject* parent, ShowMedia& media, std::string title, ShowWindows& shows, TWindow** slot,
               bool startWindowed, bool startAutomatic, std::vector<std::string> entries);
  ~TSlideWindow() override;

  // Where the window opens; a full-screen start covers the monitor that holds this corner.
  static constexpr int kWindowLeft = 20;
  static constexpr int kWindowTop = 20;

  std::string GetClassName() override { return "SlideWindow"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;
  void Paint(DeviceContext& dc, PAINTSTRUCT& paintInfo) override;

  void DisableButtons();
  void EnableButtons();
  // Moves `index` by `step` through the library's keys, wrapping at both ends, reads that
  // entry's path into EntryPath and returns it. With skipNonPictures it passes over sound
  // entries, giving up when it has come round to where it began.
  const std::string& StepEntry(int& index, int step, bool skipNonPictures);

  TWindow** SlotPointer;
  int CurrentIndex = 0;  // the entry loaded or being loaded, 1-based
  int ShownIndex = 0;    // the entry shown last; 0 = none
  std::string LibrarySection;
  std::vector<std::string> KeyList;
  std::vector<std::string> UnstoredEntries;  // the paths of a library that is not stored, or none
  int ToolbarHeight = 26;
  bool ManualMode = false;
  bool ButtonsEnabled = false;
  bool FullScreen = false;
  bool PictureShown = false;
  bool AspectArmed = true;
  bool StartWindowed;
  bool StartAutomatic;
  // Read when the window is set up: the entry the show begins at, 1-based (0 or none of them: the
  // first), and whether ">>", "<<" and the automatic advance take the entries in a shuffled order,
  // a fresh one for each round, begun at FirstEntry when there is one.
  int FirstEntry = 0;
  bool Shuffled = false;
  bool PausedByMinimize = false;

  RECT PictureArea() const override { return pictureArea(); }

  void onCommand(const Command& command) override;
  void onResize(const Resize& resize) override;
  void onSizeLimits(SIZE& largest) override;
  void onClick(const Click& click) override;
  void onKey(const KeyPress& press) override;

 protected:
  // The look-ahead's load, then, once the interval has passed in automatic mode, its picture.
  Steps<> ShowSteps() override;
  // The buttons stay grey and the keys and commands wait until the picture is on.
  bool HoldsInputDuringTransition() const override { return true; }

 private:
  // The posted request to show an entry: the 1-based entry, the skip flag of StepEntry, and
  // whether to show the picture already loaded when there is one.
  struct ShowEntry {
    int index;
    bool skipNonPictures;
    bool useLoaded;
  };

  // The picture area: below the bar and its line, or the whole client area in full screen,
  // where the bar is out of sight.
  RECT pictureArea() const;
  SIZE frameSize() const;
  // Moves the window and gives it that outer size, frame included.
  void moveOuter(int x, int y, SIZE outer);
  void drawBarLine(DeviceContext& dc);
  Steps<> showLoadedPicture(DeviceContext& dc, bool fromShowEntry);
  void rememberPictureArea(DeviceContext& dc);
  bool canRestorePictureArea() const;
  void restorePictureArea(DeviceContext& dc);
  void sayLibraryIsEmpty(DeviceContext& dc);
  void nameModeToSelect();
  void postShowEntry(int index, bool skip, bool useLoaded);
  void drawAgainForNewSize();
  // Posts the show-entry message that draws the entry shown (CurrentIndex before any was) again,
  // for a new size or full screen. Until it is handled, a paint does not post its own, which would
  // show the look-ahead's picture instead.
  void postDrawAgain();
  void waitForNextWork();

  void toggleMode();
  // What Previous, Next and a posted show-entry share, as one manual step with the window's
  // context: `load` brings in the entry the step shows (or keeps what the look-ahead holds),
  // then the loaded picture is shown, the buttons come back and a full interval starts. The
  // handler runs the first step; the loop runs the transition's others.
  void manualStep(std::function<void()> load, bool fromShowEntry);
  Steps<> manualSteps(std::function<void()> load, bool fromShowEntry);
  // Frees the picture, disables the buttons and loads the entry `step` from the current one.
  void loadEntry(int step, bool skipNonPictures);
  void previous();
  void next();
  void gotoEntry();
  void enterFullScreen(bool byMessage);
  void leaveFullScreen();
  void showEntry(const ShowEntry& request);
  void onTyped(char32_t typed);

  ShowWindows& shows_;
  TButton* buttons[6];
  // A copy of the whole picture area as last drawn through memory; a grid or a collage needs
  // it, since the renderer's repaint bitmap holds only the last cell.
  std::unique_ptr<DeviceContext> areaDC;
  std::unique_ptr<Bitmap> areaBitmap;
  bool drawAgainPosted_ = false;
  // The last round of the show found nothing but sounds: the next entry waits for the deadline.
  bool soundsOnly_ = false;
  std::optional<ShuffledOrder> shuffledOrder_;
  // While the show is full screen the desktop's own saver and screen blanking wait.
  std::unique_ptr<DesktopSaverHold> desktopSaverHold_;
};
