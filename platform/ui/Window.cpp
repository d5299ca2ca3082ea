#include "platform/ui/Window.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>

#include "platform/gdi/SurfaceDC.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/ForeignWindow.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowWidget.h"

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
// Window managers refuse larger windows anyway; the framework's "no limit".
constexpr int kLargestTrackSize = 32767;

uint32_t pixelOf(const ClassBrush& brush) {
  if (brush.hollow) return 0;
  return (uint32_t{GetRValue(brush.color)} << 16) | (uint32_t{GetGValue(brush.color)} << 8) | GetBValue(brush.color);
}

RECT unite(const RECT& a, const RECT& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RECT clipTo(const RECT& area, const Bitmap& bitmap) {
  const RECT clipped{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, bitmap.logicalWidth()),
                     std::min(area.bottom, bitmap.logicalHeight())};
  return clipped.empty() ? RECT{} : clipped;
}

// Fills the pixels of a rectangle of units.
void fill(Bitmap& bitmap, const RECT& area, uint32_t pixel) {
  const RECT pixels = bitmap.pixelsOf(area);
  for (int y = pixels.top; y < pixels.bottom; ++y)
    std::fill(bitmap.row(y) + pixels.left, bitmap.row(y) + pixels.right, pixel);
}

// Written through constBits: bits() would detach a shared image and write to a copy.
uchar* pixelsOf(const QImage& image) { return const_cast<uchar*>(image.constBits()); }

void viewImage(Bitmap& surface, const QImage& image) {
  surface.view(reinterpret_cast<uint32_t*>(pixelsOf(image)), image.width(), image.height(), image.bytesPerLine(),
               image.devicePixelRatio());
}

// Puts the pixels of `kept` (rows `keptBytesPerLine` apart) in the image's top-left corner
// and `background` everywhere else.
void keepCorner(const QImage& image, const uchar* kept, int keptWidth, int keptHeight, std::ptrdiff_t keptBytesPerLine,
                uint32_t background) {
  const int width = std::clamp(keptWidth, 0, image.width()), height = std::clamp(keptHeight, 0, image.height());
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(pixelsOf(image) + y * image.bytesPerLine());
    const int from = y < height ? width : 0;
    if (from > 0) std::memcpy(row, kept + y * keptBytesPerLine, static_cast<std::size_t>(from) * sizeof(uint32_t));
    std::fill(row + from, row + image.width(), background);
  }
}

Qt::WindowFlags flagsFor(const TWindowAttr& attr) {
  if (attr.Style & WS_CHILD) return Qt::Widget;
  if (attr.ForeignParent) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::Window;
  if ((attr.Style & WS_POPUP) && !(attr.Style & WS_CAPTION)) flags |= Qt::FramelessWindowHint;
  if (attr.ExStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

}  // namespace

WindowDC::WindowDC(TWindow* window, DeviceContext* context, std::unique_ptr<DeviceContext> owned)
    : window_(window), context_(context), owned_(std::move(owned)) {}

WindowDC::WindowDC(WindowDC&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      owned_(std::move(other.owned_)) {}

WindowDC& WindowDC::operator=(WindowDC&& other) noexcept {
  if (this != &other) {
    reset();
    window_ = std::exchange(other.window_, nullptr);
    context_ = std::exchange(other.context_, nullptr);
    owned_ = std::move(other.owned_);
  }
  return *this;
}

void WindowDC::reset() {
  owned_.reset();
  context_ = nullptr;
  if (TWindow* window = std::exchange(window_, nullptr)) window->releaseDC();
}

TWindow::TWindow(TWindowsObject* parent, std::string title)
    : TWindowsObject(parent, std::move(title)), surface_(std::make_unique<Bitmap>(0, 0)) {}

TWindow::~TWindow() = default;

void TWindow::GetWindowClass(WNDCLASS& windowClass) {
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.background = ClassBrush::Solid(RGB(255, 255, 255));
  windowClass.icon.clear();
  windowClass.cursor = ClassCursor::Arrow;
}

void TWindow::Paint(DeviceContext&, PAINTSTRUCT&) {}

bool TWindow::Create() {
  if (IsWindow()) return true;
  GetWindowClass(class_);
  QWidget* parentHost = Parent ? Parent->host() : nullptr;
  auto* widget = new WindowWidget(parentHost, flagsFor(Attr));
  widget->setObjectName(QString::fromStdString(GetClassName()));
  setHost(widget);
  if (!class_.icon.empty()) widget->setWindowIcon(LoadIconResource(class_.icon));
  if (class_.cursor == ClassCursor::None) widget->setCursor(Qt::BlankCursor);

  int width = Attr.W == CW_USEDEFAULT ? kDefaultWidth : std::max(Attr.W, 0);
  int height = Attr.H == CW_USEDEFAULT ? kDefaultHeight : std::max(Attr.H, 0);
  if (Attr.ForeignParent) {
    const std::optional<SIZE> foreign = EmbedInForeignWindow(*widget, Attr.ForeignParent);
    if (!foreign) {
      Destroy();
      return false;
    }
    width = foreign->cx;
    height = foreign->cy;
    widget->move(0, 0);
  }
  widget->resize(width, height);
  if (!Attr.ForeignParent && Attr.X != CW_USEDEFAULT && Attr.Y != CW_USEDEFAULT) widget->move(Attr.X, Attr.Y);
  pendingWidth_ = widget->width();
  pendingHeight_ = widget->height();
  applyPendingSize();

  createControls();
  SetupWindow();
  if (!IsWindow()) return false;
  if (class_.background.hollow && pendingWidth_ < 0) showThrough(*surface_);
  if (Attr.Style & WS_VISIBLE) widget->show();

  SIZE largest{kLargestTrackSize, kLargestTrackSize};
  onSizeLimits(largest);
  if (largest.cx < kLargestTrackSize || largest.cy < kLargestTrackSize) {
    const RECT outer = GetWindowRect();
    widget->setMaximumSize(std::max(0, largest.cx - (outer.width() - widget->width())),
                           std::max(0, largest.cy - (outer.height() - widget->height())));
  }
  InvalidateRect(nullptr, true);
  return true;
}

void TWindow::paintDue() { paintNow(); }

void TWindow::InvalidateRect(const RECT* area, bool erase) {
  if (!IsWindow()) return;
  const RECT whole{0, 0, host()->width(), host()->height()};
  invalid_ = unite(invalid_, area ? *area : whole);
  erasePending_ = erasePending_ || erase;
  if (!paintPosted_) {
    paintPosted_ = true;
    Post(PaintDue{});
  }
}

void TWindow::paintNow() {
  paintPosted_ = false;
  if (invalid_.empty()) return;
  WindowDC dc = takeDC();
  if (!dc) return;
  PAINTSTRUCT paintInfo{clipTo(invalid_, *surface_), erasePending_};
  invalid_ = {};
  erasePending_ = false;
  if (paintInfo.fErase && !class_.background.hollow) {
    fill(*surface_, paintInfo.rcPaint, pixelOf(class_.background));
    drawn(paintInfo.rcPaint);
  }
  Paint(*dc, paintInfo);
}

void TWindow::SetFullScreen(bool fullScreen) {
  if (!IsWindow()) return;
  if (fullScreen)
    host()->showFullScreen();
  else
    host()->showNormal();
}

WindowDC TWindow::takeDC() {
  if (!IsWindow()) return {};
  ++outstandingDCs_;
  auto hook = [this](const RECT& area) { drawn(area); };
  auto refresh = [this] { refreshSurface(); };
  if (class_.style & CS_OWNDC) {
    if (!ownDC_) ownDC_ = std::make_unique<SurfaceDC>(*surface_, hook, refresh);
    return WindowDC(this, ownDC_.get(), nullptr);
  }
  auto context = std::make_unique<SurfaceDC>(*surface_, hook, refresh);
  DeviceContext* raw = context.get();
  return WindowDC(this, raw, std::move(context));
}

void TWindow::releaseDC() {
  if (--outstandingDCs_ == 0 && pendingWidth_ >= 0) applyPendingSize();
}

void TWindow::drawn(const RECT& area) {
  if (IsWindow()) PresentDrawing(*host(), area);
}

void TWindow::hostResized() {
  const int width = pendingWidth_ >= 0 ? pendingWidth_ : surface_->logicalWidth();
  const int height = pendingWidth_ >= 0 ? pendingHeight_ : surface_->logicalHeight();
  const bool rescaled = pendingWidth_ < 0 && host()->devicePixelRatioF() != surface_->scale();
  if (host()->width() != width || host()->height() != height || rescaled)
    clientResized(host()->width(), host()->height());
}

void TWindow::hostStateChanged() { postSize(); }

void TWindow::clientResized(int width, int height) {
  pendingWidth_ = width;
  pendingHeight_ = height;
  if (outstandingDCs_ == 0) applyPendingSize();
  postSize();
  InvalidateRect(nullptr, true);
}

QImage* TWindow::systemBuffer(bool ofTheWindowsSize) const {
  // Only these platforms keep one image per window that stays as drawn between presentations;
  // others (Wayland's) present from buffers that take turns.
  static const bool retained =
      QGuiApplication::platformName() == "xcb" || QGuiApplication::platformName() == "offscreen";
  QWidget* widget = host();
  if (!retained || !widget || !widget->isWindow()) return nullptr;
  QBackingStore* store = widget->backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  // X11's image is premultiplied ARGB of the same layout even for an opaque window; the screen
  // takes its colour bytes only, so the surface's zero alpha byte does no harm there.
  const bool opaque = !widget->windowHandle() || !widget->windowHandle()->format().hasAlpha();
  const bool sameLayout =
      image->format() == QImage::Format_RGB32 || (opaque && image->format() == QImage::Format_ARGB32_Premultiplied);
  if (!sameLayout || image->isNull()) return nullptr;
  const double scale = widget->devicePixelRatioF();
  const bool windowsSize = image->devicePixelRatio() == scale &&
                           image->width() == std::lround(widget->width() * scale) &&
                           image->height() == std::lround(widget->height() * scale);
  return windowsSize || !ofTheWindowsSize ? image : nullptr;
}

// The system's buffer takes the surface's pixels, and the surface becomes a view of it.
bool TWindow::adoptSystemBuffer() {
  const QImage* image = systemBuffer(true);
  if (!image) return false;
  const Bitmap& own = *surface_;
  const bool sameScale = own.scale() == image->devicePixelRatio();
  keepCorner(*image, reinterpret_cast<const uchar*>(own.row(0)), sameScale ? own.width() : 0, own.height(),
             own.bytesPerLine(), pixelOf(class_.background));
  viewImage(*surface_, *image);
  inSystemBuffer_ = true;
  pendingWidth_ = pendingHeight_ = -1;
  return true;
}

// The system replaces its buffer when the window's size changes (the picture is then gone and
// is asked for again) and may give it up; the surface follows, never pointing at freed memory.
void TWindow::refreshSurface() {
  if (!inSystemBuffer_) return;
  const QImage* image = systemBuffer(false);
  const Bitmap& viewed = *surface_;
  if (image && image->constBits() == reinterpret_cast<const uchar*>(viewed.row(0)) &&
      image->width() == viewed.width() && image->height() == viewed.height())
    return;
  if (image) {
    viewImage(*surface_, *image);
  } else {
    leaveSystemBuffer();
    pendingWidth_ = host()->width();
    pendingHeight_ = host()->height();
    if (outstandingDCs_ == 0) applyPendingSize();
  }
  InvalidateRect(nullptr, true);
}

// Until it has pixels of its own again the surface is empty: drawing into it draws nothing.
void TWindow::leaveSystemBuffer() {
  surface_->view(nullptr, 0, 0, 0, surface_->scale());
  inSystemBuffer_ = false;
}

// The system's buffer is given the window's size now, not at its next paint, so that the
// surface has it from here on; the top-left corner both sizes share is kept.
bool TWindow::resizeSystemBuffer() {
  const QImage* image = systemBuffer(false);
  if (!image) return false;
  const QImage kept = image->copy(0, 0, static_cast<int>(std::lround(pendingWidth_ * image->devicePixelRatio())),
                                  static_cast<int>(std::lround(pendingHeight_ * image->devicePixelRatio())));
  host()->backingStore()->resize(QSize(pendingWidth_, pendingHeight_));
  image = systemBuffer(true);
  if (!image) {
    leaveSystemBuffer();
    return false;
  }
  pendingWidth_ = pendingHeight_ = -1;
  keepCorner(*image, kept.constBits(), kept.width(), kept.height(), kept.bytesPerLine(), pixelOf(class_.background));
  viewImage(*surface_, *image);
  return true;
}

bool TWindow::preparePaint(const RECT& area, const QPaintDevice* target) {
  refreshSurface();
  QBackingStore* store = host()->backingStore();
  // Not a grab of the window, say.
  const bool inPlace = store && target == store->paintDevice() && (inSystemBuffer_ || adoptSystemBuffer());
  // Controls draw over the surface, in the system's buffer over the surface itself; below them
  // it holds the background, over which their edges blend.
  for (QWidget* control : host()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->isVisible() && !control->isWindow()) {
      const QRect under = control->geometry();
      const RECT covered{std::max(area.left, under.left()), std::max(area.top, under.top()),
                         std::min(area.right, under.left() + under.width()),
                         std::min(area.bottom, under.top() + under.height())};
      if (!covered.empty()) fill(*surface_, covered, pixelOf(class_.background));
    }
  return inPlace;
}

// The surface follows the client size only while nobody draws into it; what it held stays
// in the top-left corner. It holds the screen's own pixels: as many per unit as the screen's
// device pixel ratio. In the system's buffer it follows the buffer instead.
void TWindow::applyPendingSize() {
  if (inSystemBuffer_ && resizeSystemBuffer()) return;
  const bool showsThrough = class_.background.hollow && host()->isVisible();
  const double scale = host()->devicePixelRatioF();
  if (!showsThrough && surface_->scale() == scale &&
      surface_->resizeSurface(pendingWidth_, pendingHeight_, pixelOf(class_.background))) {
    pendingWidth_ = pendingHeight_ = -1;
    ownDC_.reset();
    return;
  }
  auto next = std::make_unique<Bitmap>(pendingWidth_, pendingHeight_, scale, BlockReuse::Returned);
  pendingWidth_ = pendingHeight_ = -1;
  const RECT whole{0, 0, next->logicalWidth(), next->logicalHeight()};
  if (showsThrough)
    showThrough(*next);
  else if (pixelOf(class_.background) != 0)  // fresh pixels are black, and untouched they take no memory
    fill(*next, whole, pixelOf(class_.background));
  if (next->scale() == surface_->scale()) {
    const int width = std::min(next->width(), surface_->width());
    const int rowBytes = width * static_cast<int>(sizeof(uint32_t));
    for (int y = 0; y < std::min(next->height(), surface_->height()) && width > 0; ++y)
      std::memcpy(next->row(y), surface_->row(y), rowBytes);
  }
  ownDC_.reset();
  surface_ = std::move(next);
}

// A hollow background erases nothing: until the window draws, it shows what the screen
// showed where it lies.
void TWindow::showThrough(Bitmap& surface) const {
  QScreen* screen = host()->screen();
  // A Wayland compositor shows a program nothing of the screen but its own windows.
  if (!surface || !screen || OnWayland()) return;
  const QPoint origin = host()->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
  QImage under = screen->grabWindow(0, origin.x(), origin.y(), surface.logicalWidth(), surface.logicalHeight())
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32);
  if (const double ratio = surface.scale() / under.devicePixelRatio(); ratio != 1)
    under = under.scaled(qRound(under.width() * ratio), qRound(under.height() * ratio));
  const int width = std::min(under.width(), surface.width());
  for (int y = 0; y < std::min(under.height(), surface.height()); ++y)
    std::memcpy(surface.row(y), under.constScanLine(y), static_cast<std::size_t>(width) * sizeof(uint32_t));
}

void TWindow::postSize() {
  if (!IsWindow()) return;
  QWidget* widget = host();
  Resize resize;
  if (widget->isMinimized())
    resize.kind = ResizeKind::Minimized;
  else if (widget->isMaximized())
    resize.kind = ResizeKind::Maximized;
  if (resize.kind != ResizeKind::Minimized) resize.size = {widget->width(), widget->height()};
  if (resize == lastResize_) return;
  lastResize_ = resize;
  if (resize.kind == ResizeKind::Restored && !widget->isFullScreen()) {
    const RECT outer = GetWindowRect();
    Attr.W = outer.width();
    Attr.H = outer.height();
  }
  Post(resize);
}

WindowDC GetDC(TWindow& window) { return window.takeDC(); }
