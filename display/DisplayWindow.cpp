#include "display/DisplayWindow.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "decode/BitmapFile.h"
#include "decode/DecodeErrorBox.h"
#include "decode/DecodePicture.h"
#include "decode/PictureKind.h"
#include "display/effects/ChooseEffect.h"
#include "display/effects/RunEffect.h"
#include "display/render/Caption.h"
#include "display/render/Renderer.h"
#include "media/Sounds.h"
#include "platform/system/FileTest.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Random.h"
#include "platform/system/TickCount.h"
#include "platform/ui/Application.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/QueuedCall.h"
#include "settings/LibraryCursor.h"

namespace {

void reportUnopenableFile(const std::string& path, FileOpenResult result) {
  const std::string text =
      result == FileOpenResult::Missing
          ? "File " + path +
                " does not exist.\n\n You must either make the file available or remove it from the library."
          : "Cannot access file " + path + ". \n\n Check that you have a disk inserted in the drive.";
  MessageBox(text, "LUMAVIST FILE ERROR", MB_SYSTEMMODAL | MB_ICONHAND);
}

// The largest size a picture of this own size takes in an area of that size with that layout, in
// pixels: on a screen of two pixels per unit, twice its size in units.
PictureExtent shownInPixels(int pictures, bool autoSize, int width, int height, int areaWidth, int areaHeight,
                            double scale) {
  const PictureExtent shown = ShownPictureSize(pictures, autoSize, width, height, areaWidth, areaHeight);
  const auto pixels = [scale](int units) { return static_cast<int>(std::ceil(units * scale)); };
  return {pixels(shown.width), pixels(shown.height)};
}

}  // namespace

TDisplayWindow::TDisplayWindow(TWindowsObject* parent, std::string title, ShowMedia& media)
    : TWindow(parent, std::move(title)), Media(media) {}

TDisplayWindow::~TDisplayWindow() {
  endTransition();
  FreePicture();
  Render.PaletteBlock = PaletteDescription();
  EffectList.reset();
  Render.RepaintBitmap.reset();
  if (SoundEnabled) StopShowSounds(Media);
}

void TDisplayWindow::SetupWindow() {
  TWindow::SetupWindow();
  WindowDC dc = GetDC(*this);
  if (!dc) return;
  Screen = GetDeviceCaps(*dc, BITSPIXEL) <= 8 ? ScreenColours::Palette : ScreenColours::TrueColour;
  ReleaseDC(dc);
  SRand(static_cast<unsigned>(std::time(nullptr)));
}

bool TDisplayWindow::LoadPicture(const std::string* name, bool abortOnInput) {
  if (name == nullptr) return false;
  if (const FileOpenResult opened = TestFileOpen(*name); opened != FileOpenResult::Opened) {
    reportUnopenableFile(*name, opened);
    if (ClosesAfterFileError()) Post(Close{});
    return false;
  }
  const PictureKind kind = PictureKindOf(*name);
  if (kind == PictureKind::Sound) {
    // The entry's own path stays as it is; the sound player consumes a copy.
    std::string sound = *name;
    PlaySoundFile(sound);
    return false;
  }
  FreePicture();
  // A reader asks first for the picture's own size, then perhaps for sizes it may decode at.
  const auto shownFor = [this, asked = false](int width, int height) mutable {
    const PictureExtent shown = shownSize(width, height);
    if (!std::exchange(asked, true)) {
      OwnPictureWidth = width;
      OwnPictureHeight = height;
    }
    return ShownSize{shown.width, shown.height};
  };
  DecodeResult decoded = decode(
      kind, *name, {.screen = Screen, .abortOnInput = abortOnInput, .shownSize = shownFor, .underCeiling = true});
  if (const DecodeError* error = decoded.error()) {
    ShowDecodeError(*error, *name);
    return false;
  }
  Dib = decoded.takePicture();
  const auto geometry = ReadDibGeometry(std::as_const(Dib).lock().bytes());
  if (!geometry) {
    FreePicture();
    return false;
  }
  PictureWidth = geometry->width;
  PictureHeight = geometry->height;
  if (PictureWidth == OwnPictureWidth && PictureHeight == OwnPictureHeight) OwnPictureWidth = OwnPictureHeight = 0;
  return true;
}

DecodeResult TDisplayWindow::decode(PictureKind kind, const std::string& name, const DecodeOptions& options) {
  const std::unique_ptr<EarlyDecode> early = std::move(early_);
  if (early && early->name() == name)
    if (std::optional<DecodeResult> taken = early->take(options)) return std::move(*taken);
  return DecodePicture(kind, name, options);
}

std::unique_ptr<EarlyDecode> TDisplayWindow::DecodeEarly(const std::string& name, int pictures, bool autoSize,
                                                         int areaWidth, int areaHeight, double scale) {
  if (PictureKindOf(name) != PictureKind::Jpeg) return nullptr;
  return std::make_unique<EarlyDecode>(name, ScreenColours::TrueColour, [=](int width, int height) {
    const PictureExtent shown = shownInPixels(pictures, autoSize, width, height, areaWidth, areaHeight, scale);
    return ShownSize{shown.width, shown.height};
  });
}

PictureExtent TDisplayWindow::shownSize(int width, int height) const {
  const RECT area = PictureArea();
  return shownInPixels(Render.Pictures, Render.AutoSize, width, height, area.width(), area.height(), surface().scale());
}

bool TDisplayWindow::DibCoversPictureArea() const {
  if (!Dib || OwnPictureWidth == 0) return true;
  const PictureExtent shown = shownSize(OwnPictureWidth, OwnPictureHeight);
  return PictureWidth >= shown.width && PictureHeight >= shown.height;
}

bool TDisplayWindow::WriteBitmapFile(PackedDib& dib, const std::string& path) { return ::WriteBitmapFile(dib, path); }

PackedDib TDisplayWindow::CaptureWindow(DeviceContext& hdc, int width, int height) {
  return ::CaptureWindow(Render, hdc, width, height, Screen);
}

Steps<> TDisplayWindow::RunEffect(int effect, DeviceContext& memory, int width, int height, DeviceContext& window,
                                  int x, int y) {
  return EffectSteps(effect, memory, width, height, window, x, y, static_cast<uint16_t>(EffectSpeed));
}

int TDisplayWindow::ChooseEffect() { return ::ChooseEffect(EffectList, EffectsOrder, EffectIndex); }

void TDisplayWindow::DrawCaption(DeviceContext& dc, int width, int height, int weight, int shadow, int divisor,
                                 int offsetX, int offsetY) {
  ::DrawCaption(Render, dc, width, height, weight, shadow, divisor, offsetX, offsetY);
}

Steps<bool> TDisplayWindow::RenderPicture(DeviceContext& hdc, int x, int y, PackedDib& dib, int width, int height) {
  return RenderSteps(Render, *this, hdc, x, y, dib, width, height);
}

void TDisplayWindow::IdleStep() {
  if (showing_.Done()) showing_ = ShowSteps();
  stepShowing();
}

void TDisplayWindow::BeginShowing(Steps<> steps) {
  // A transition still in progress is finished first, at once: one picture comes on at a time.
  while (!showing_.Done()) showing_.Resume();
  showing_ = std::move(steps);
  stepShowing();
}

// A step is short (an effect's copies); the charged time it is paced by passes between the loop's
// turns, and the loop is asked back for the frames due meanwhile and for the next step.
void TDisplayWindow::stepShowing() {
  if (showing_.Done()) return;
  TApplication* application = GetApplication();
  if (EffectPacing* pacing = showing_.PacedBy()) {
    // A frame due is presented whether or not the next step is.
    pacing->PresentFrame();
    if (!pacing->Due()) {
      if (application) application->NoIdleWorkUntil(pacing->WakeTick());
      return;
    }
  }
  showing_.Resume();
  if (showing_.Done()) {
    showing_ = {};
    inputHold_.reset();
    return;
  }
  if (HoldsInputDuringTransition() && !inputHold_ && host()) inputHold_.emplace(*host());
  if (EffectPacing* pacing = showing_.PacedBy(); pacing && !pacing->Due() && application)
    application->NoIdleWorkUntil(pacing->WakeTick());
}

void TDisplayWindow::endTransition() {
  showing_ = {};
  inputHold_.reset();
}

void TDisplayWindow::Destroy() {
  endTransition();
  TWindow::Destroy();
}

bool TDisplayWindow::DeadlinePassed() const { return GetTickCount() > Deadline; }

bool TDisplayWindow::IsTimeUp() {
  if (!DeadlinePassed()) return false;
  Deadline = GetTickCount() + Interval;
  return true;
}

void TDisplayWindow::RestartTimer() { Deadline = GetTickCount() + Interval; }

const std::string* TDisplayWindow::NextLibraryFile() {
  std::optional<LibraryStep> step = StepLibraryCursor();
  if (!step) return nullptr;
  Render.EntryPath = std::move(step->path);
  LibraryEntries = step->libraryEntries;
  return &Render.EntryPath;
}

bool TDisplayWindow::SoundsMadeARound(const std::string* entry, std::size_t entries) {
  SoundsInARow = entry && PictureKindOf(*entry) == PictureKind::Sound ? SoundsInARow + 1 : 0;
  return SoundsInARow != 0 && SoundsInARow >= entries;
}

void TDisplayWindow::FreePicture() {
  Dib = PackedDib();
  OwnPictureWidth = OwnPictureHeight = 0;
}

void TDisplayWindow::PlaySoundFile(std::string& name) { ::PlaySoundFile(Media, SoundEnabled, name, PendingSound); }

void TDisplayWindow::PlayCdFrom(const std::string& position) {
  // The end comes as a message of this window: it waits for a show step, and is dropped once the
  // window has gone.
  ::PlayCdFrom(Cd, Media, position,
               [target = QueuedPostTarget(*this), this] { target.Post([this] { CdPlayEnded(); }); });
}

void TDisplayWindow::ReportNextWork(bool onlyInputHelps, bool nextEntryAtDeadline) {
  TApplication* application = GetApplication();
  if (!application) return;
  if (!PendingSound.empty())
    application->NoIdleWorkUntil(GetTickCount() + TApplication::kLongestIdleWait);
  else if (onlyInputHelps)
    application->NoIdleWorkBeforeAnEvent();
  else if (PictureReady || nextEntryAtDeadline)
    application->NoIdleWorkUntil(Deadline + 1);
}

void TDisplayWindow::StartCd(bool slideWindow) {
  if (const std::optional<std::string> from = CdStartingPoint(Cd, Media, slideWindow)) PlayCdFrom(*from);
}

void TDisplayWindow::SaveAndStopCd() { ::SaveAndStopCd(Cd, Media); }

void TDisplayWindow::CdPlayEnded() { PlayCdFrom(CdNextPoint(Cd, Media)); }
