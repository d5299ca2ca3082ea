#pragma once

#include <string>

#include "display/DisplayWindow.h"
#include "platform/gdi/GdiTypes.h"

// A captioned, sizable window that shows one picture file, its client area kept to the
// picture's proportions. No timer, effects, caption or sound: it draws the picture whenever it
// is painted. A file that is not a picture, or cannot be read, closes the window at once.
class TPreviewWindow : public TDisplayWindow {
 public:
  // `slot` is the editor's preview slot that will hold this window; the destructor empties it.
  // The window opens at `savedSize` when it has been set (the outer size of the last preview at
  // its last size change) and keeps it up to date.
  TPreviewWindow(TWindowsObject* parent, ShowMedia& media, std::string title, std::string path, TWindow** slot,
                 SIZE& savedSize);
  ~TPreviewWindow() override;

  std::string GetClassName() override { return "PreviewWindow"; }
  void GetWindowClass(WNDCLASS& windowClass) override;
  void SetupWindow() override;
  void Paint(DeviceContext& dc, PAINTSTRUCT& paintInfo) override;
  // The window takes its size from the picture, at most the screen's: a large JPEG is decoded
  // at the reduction that still covers the screen, before the window has a size of its own.
  RECT PictureArea() const override;

  TWindow** SlotPointer;

 private:
  SIZE frameSize() const;
  void onResize(const Resize& resize) override;

  // The client size Paint last snapped the window to. It is in proportion as it stands: snapping
  // it again would shave off the pixel that truncation took, at every paint. Nor is it asked
  // for twice, so a window manager that refuses it (a maximized window) starts no loop. A size
  // change the window did not ask for forgets it.
  SIZE snapped_{0, 0};
  SIZE& savedSize_;
};
