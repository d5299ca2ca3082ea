#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowsObject.h"

// Class styles.
constexpr unsigned CS_VREDRAW = 0x0001;
constexpr unsigned CS_HREDRAW = 0x0002;
constexpr unsigned CS_OWNDC = 0x0020;
constexpr unsigned CS_SAVEBITS = 0x0800;
constexpr unsigned CS_BYTEALIGNCLIENT = 0x1000;
constexpr unsigned CS_BYTEALIGNWINDOW = 0x2000;

// A class background: a solid colour, or hollow (nothing is erased: a new window shows the
// screen that was under it until it draws).
struct ClassBrush {
  bool hollow = false;
  COLORREF color = RGB(255, 255, 255);

  static ClassBrush Solid(COLORREF color) { return {false, color}; }
  static ClassBrush Hollow() { return {true, 0}; }
};

enum class ClassCursor { Arrow, None };

// What GetWindowClass fills in. Icon names a resource ("ICON_1"); empty means none.
struct WNDCLASS {
  unsigned style = 0;
  ClassBrush background;
  std::string icon;
  ClassCursor cursor = ClassCursor::Arrow;
};

struct PAINTSTRUCT {
  RECT rcPaint;
  bool fErase = false;
};

struct TWindowAttr {
  uint32_t Style = WS_OVERLAPPEDWINDOW;
  uint32_t ExStyle = 0;
  int X = CW_USEDEFAULT;
  int Y = CW_USEDEFAULT;
  int W = CW_USEDEFAULT;
  int H = CW_USEDEFAULT;
  // A native window of another program to draw in (the one a screen-saver daemon hands its
  // saver): the window then fills it, without a frame, at its origin.
  uintptr_t ForeignParent = 0;
};

class QImage;
class QPaintDevice;
class WindowWidget;

// A window whose client area is a retained raster surface: device contexts of the window
// draw into it, and what they draw is presented on screen at the next chance the system
// gets (a yield, or the message loop). Paint runs when the system asks for the content
// (first show, a size change, InvalidateRect), not for the program's own drawing.
//
// Where the system keeps one retained buffer per top-level window (X11, and the offscreen
// platform of the tests), the surface becomes that buffer at the window's first paint: the
// window is drawn once, in the memory the system presents from, with no copy of its own. Until
// then, and elsewhere, the surface has pixels of its own that each paint copies.
class TWindow : public TWindowsObject {
 public:
  TWindow(TWindowsObject* parent, std::string title);
  ~TWindow() override;

  // Creation attributes; after each normal resize W and H hold the outer size.
  TWindowAttr Attr;

  bool Create() override;

  // The class name names the on-screen window (its object name), so tools and tests find it.
  virtual std::string GetClassName() { return "TWindow"; }
  // The framework's class settings: redraw on resize, white background, no icon, arrow.
  virtual void GetWindowClass(WNDCLASS& windowClass);
  virtual void Paint(DeviceContext& dc, PAINTSTRUCT& paintInfo);
  // A show window's step, which the application calls from its idle action.
  virtual void IdleStep() {}
  // A show window in the middle of a transition: the application resumes it on every idle call.
  virtual bool TransitionInProgress() const { return false; }

  // Asks for a paint of the area (the whole client area when null).
  void InvalidateRect(const RECT* area, bool erase);

  // The window manager's full-screen state, for the slide window's full screen.
  void SetFullScreen(bool fullScreen);

  // The framework's side.
  WindowDC takeDC();
  void releaseDC();
  // As brought up to date at the last drawing call or paint.
  const Bitmap& surface() const { return *surface_; }
  // Readies the surface for a paint of `area` (units) into `target`; what lies under the
  // window's controls becomes the background. True when the target is the system's buffer of
  // the window and the surface is that buffer, which then holds the picture already; false
  // when the widget must copy the surface.
  bool preparePaint(const RECT& area, const QPaintDevice* target);
  const WNDCLASS& windowClass() const { return class_; }
  void hostResized();
  void hostStateChanged();

 protected:
  void clientResized(int width, int height) override;
  void paintDue() override;

 private:
  void applyPendingSize();
  void showThrough(Bitmap& surface) const;
  void paintNow();
  void postSize();
  void drawn(const RECT& area);
  // The system's buffer of the window, when it is a single retained image of the surface's
  // layout (at the window's size, when asked); null otherwise.
  QImage* systemBuffer(bool ofTheWindowsSize) const;
  bool adoptSystemBuffer();
  bool resizeSystemBuffer();
  void leaveSystemBuffer();
  void refreshSurface();

  WNDCLASS class_;
  std::unique_ptr<Bitmap> surface_;
  bool inSystemBuffer_ = false;  // surface_ views the system's buffer of the window
  std::unique_ptr<DeviceContext> ownDC_;
  int outstandingDCs_ = 0;
  int pendingWidth_ = -1;
  int pendingHeight_ = -1;
  RECT invalid_;
  bool erasePending_ = false;
  bool paintPosted_ = false;
  std::optional<Resize> lastResize_;
};

// The window's device context, drawing into its retained surface; empty when the window
// does not exist. Released when the returned object goes.
WindowDC GetDC(TWindow& window);
