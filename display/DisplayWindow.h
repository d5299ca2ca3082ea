#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decode/EarlyDecode.h"
#include "decode/PackedDib.h"
#include "decode/ScreenColours.h"
#include "display/render/PictureLayout.h"
#include "display/render/RenderState.h"
#include "media/CdPlayer.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Steps.h"
#include "platform/ui/Window.h"

// The base of the windows that show pictures (slide, screen saver and preview windows): one
// show's state and settings, the loading of a library entry, the display timer, the screen
// saver's next-file cursor, and the seams to the decoders, the renderer, the effects, the
// caption, sounds and the CD player. It plays sounds and the CD on the run's devices, and keeps
// the run's wave and CD state there.
//
// The renderer's fields (Pictures, AutoSize, ClearScreen, Palette, DisplayFileNames, EntryPath,
// RepaintBitmap, PaletteBlock) live in Render, which the window hands to the renderer.
//
// Subclasses fill the settings fields in their constructors (once: later changes to the
// settings file do not reach an open window) and drive the picture cycle from their IdleStep.
class TDisplayWindow : public TWindow, public RenderCalls {
 public:
  // `media` is the run's, and outlives the window.
  TDisplayWindow(TWindowsObject* parent, std::string title, ShowMedia& media);
  ~TDisplayWindow() override;

  // A display interval in seconds (an unsigned 16-bit setting) as milliseconds, in 32 bits.
  static uint32_t IntervalFromSeconds(unsigned seconds) { return static_cast<uint32_t>(seconds) * 1000u; }

  void SetupWindow() override;

  // The application's idle call: resumes the transition in progress once its next step is due
  // (until then presents its frames and tells the loop when it is due), or else runs the show's
  // next round (ShowSteps) up to its first suspension. A window goes on with its own transition
  // while the others go on with theirs.
  void IdleStep() override;
  bool TransitionInProgress() const override { return !showing_.Done(); }
  // The transition in progress ends with the window's surface, before it goes.
  void Destroy() override;

  // Loads the entry `name` (null: nothing, false): tests that the file opens (if not, the
  // file error box, then the window closes itself when ClosesAfterFileError), then sends it by
  // its ending, case ignored, to its picture reader for Screen (abortOnInput: stop when input
  // waits), or anything else to PlaySoundFile. A reader's error shows its box
  // (decode/DecodeErrorBox). True when a picture is now in Dib.
  // The first LoadPicture takes the picture of DecodeEarly when it is of that entry and covers
  // what it asks (EarlyDecode::take); the early picture goes then either way.
  bool LoadPicture(const std::string* name, bool abortOnInput);
  // The decode of the JPEG `name` begun on a thread of its own, for a window that shows
  // `pictures` at a time (as Render.Pictures) with `autoSize`, in a picture area of `areaWidth`
  // × `areaHeight` (units, at `scale` pixels each) on a true-colour screen; null for a file of
  // another kind. For the first entry of a show whose window is still to be built and mapped.
  static std::unique_ptr<EarlyDecode> DecodeEarly(const std::string& name, int pictures, bool autoSize, int areaWidth,
                                                  int areaHeight, double scale);
  // The early decode the first LoadPicture looks at.
  void AdoptEarlyDecode(std::unique_ptr<EarlyDecode> early) { early_ = std::move(early); }
  // Whether the file error box of LoadPicture closes the window; a window that takes no input
  // goes on with its next entry instead.
  virtual bool ClosesAfterFileError() const { return true; }
  // The picture as a BMP file at path (decode/BitmapFile).
  bool WriteBitmapFile(PackedDib& dib, const std::string& path);
  // A new picture of the window's rectangle (0, 0, width, height).
  PackedDib CaptureWindow(DeviceContext& hdc, int width, int height);
  // What the renderer calls back (RenderCalls): an effect, the choice of one, the caption.
  Steps<> RunEffect(int effect, DeviceContext& memory, int width, int height, DeviceContext& window, int x,
                    int y) override;
  int ChooseEffect() override;
  void DrawCaption(DeviceContext& dc, int width, int height, int weight, int shadow, int divisor, int offsetX,
                   int offsetY) override;
  // Draws the picture into the rectangle at (x, y) of that size, with palette, layout,
  // caption and effect, in the effect's steps.
  Steps<bool> RenderPicture(DeviceContext& hdc, int x, int y, PackedDib& dib, int width, int height);
  // True, and the deadline re-armed one interval from now, once the tick count is past it.
  bool IsTimeUp();
  // The tick count is past the deadline (nothing re-armed).
  bool DeadlinePassed() const;
  // The next picture is due one full interval from now.
  void RestartTimer();
  // The screen saver's next entry into EntryPath, and the library's size into LibraryEntries;
  // null (nothing written) for an empty library.
  const std::string* NextLibraryFile();
  // Counts the sound entries taken one after another; true once they make a whole round of a
  // show of `entries`: a show of nothing but sounds then takes its next entry at the deadline
  // instead of as fast as the loop turns.
  bool SoundsMadeARound(const std::string* entry, std::size_t entries);
  // Lets the loaded picture go.
  void FreePicture();
  // Plays a WAV or music entry, or keeps a WAV that cannot start yet as PendingSound;
  // empties `name` once the sound has started.
  virtual void PlaySoundFile(std::string& name);
  // Starts CD play at a track number or a tracks:minutes:seconds:frames position.
  void PlayCdFrom(const std::string& position);

  // The end of a show step: tells the application's loop when the show next has work. A sound
  // waiting for the device is tried again soon; `onlyInputHelps` (nothing to show until the user
  // acts) waits for input; otherwise a loaded picture, or a next entry that is not taken before
  // the deadline, waits for the deadline.
  void ReportNextWork(bool onlyInputHelps, bool nextEntryAtDeadline = false);

  // Set-up of a slide or screen saver window: starts the CD behind the show when CD play is
  // chosen (a slide window only while no show of this run has started it).
  void StartCd(bool slideWindow);
  // Going away: saves the CD position and stops the CD, when this window started it.
  void SaveAndStopCd();

  bool HasEffectList() const override { return EffectList.has_value(); }

  // Where the pictures go in the client area: all of it, unless a window keeps part for itself.
  virtual RECT PictureArea() const { return GetClientRect(); }
  // False when Dib was decoded reduced for a smaller area than the picture area now is: its
  // entry must be loaded again before it is drawn.
  bool DibCoversPictureArea() const;

  std::string FileToShow;  // the single file a preview window shows
  // What the window's screen shows, taken when the window is set up: pictures are decoded and
  // captured for it.
  ScreenColours Screen = ScreenColours::TrueColour;
  uint32_t Deadline = 0;  // tick count after which the next picture is due
  uint32_t Interval = 0;  // ms
  RenderState Render;
  std::size_t LibraryEntries = 0;  // the saver's library, as its last entry was taken
  std::size_t SoundsInARow = 0;
  PackedDib Dib;              // the loaded picture
  bool PictureReady = false;  // loaded and not yet shown
  bool ClearOnce = false;     // blank the window once before the next picture
  int PictureWidth = 0;
  int PictureHeight = 0;
  int OwnPictureWidth = 0;   // the picture's size in its file, when it was decoded reduced
  int OwnPictureHeight = 0;  // (0 otherwise)
  std::string WallpaperPath;
  int EffectsOrder = 0;                        // 1 random, 0 sequential
  int EffectIndex = 0;                         // the next effect of a sequential choice
  std::optional<std::vector<int>> EffectList;  // the selected effects; none: pictures are drawn straight on
  int EffectSpeed = 0;
  bool SoundEnabled = false;
  std::string PendingSound;  // a WAV entry waiting for the sound device; empty: none
  ShowMedia& Media;
  CdPlayer Cd;

 protected:
  // One round of the show from an idle call: what a window does when no transition is in progress.
  virtual Steps<> ShowSteps() { return {}; }
  // A round begun by a handler: its first step runs now, the rest from IdleStep.
  void BeginShowing(Steps<> steps);
  // While a transition is in progress the window's input and posted messages wait for its end
  // (WindowInputHold).
  virtual bool HoldsInputDuringTransition() const { return false; }

 private:
  void stepShowing();
  DecodeResult decode(PictureKind kind, const std::string& name, const DecodeOptions& options);
  // The transition in progress stops where it stands, and what it holds (the window's context, the
  // memory picture and palettes) is released.
  void endTransition();

  // The largest size a picture of this own size takes in the picture area, in the window's layout,
  // in the pixels of the window's surface.
  PictureExtent shownSize(int width, int height) const;

  // The CD has reached the end of what this window played: the next track plays.
  void CdPlayEnded();

  Steps<> showing_;
  std::unique_ptr<EarlyDecode> early_;
  std::optional<WindowInputHold> inputHold_;
};
