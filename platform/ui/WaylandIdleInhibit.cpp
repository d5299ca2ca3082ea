/*
 * Keeps a Wayland compositor from idling by holding one protocol inhibitor for each visible
 * surface. The constructor borrows Qt's display connection and binds the compositor's manager on a
 * private queue in a single blocking roundtrip; if any step fails, the manager stays null and
 * later calls do nothing. Each registered widget gets an event filter that turns show, expose,
 * hide and surface-destruction events into inhibitor changes. The inhibitors borrow the manager
 * and the display, so they must go first.
 */
#include "platform/ui/WaylandIdleInhibit.h"

#include <qpa/qplatformnativeinterface.h>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstring>

#include <wayland-client.h>

#include "idle-inhibit-unstable-v1-client-protocol.h"

namespace {

QPlatformNativeInterface* nativeInterface() { return qGuiApp ? QGuiApplication::platformNativeInterface() : nullptr; }

wl_surface* surfaceOf(QWindow* window) {
  QPlatformNativeInterface* native = nativeInterface();
  // Null stands for "nothing to hold", so callers can pass the result straight to inhibit().
  if (!native || !window || !window->handle() || !window->isVisible()) return nullptr;
  return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto** manager = static_cast<zwp_idle_inhibit_manager_v1**>(data);
  // Called once for each global the compositor announces; the first match is bound and later ones
  // are ignored.
  if (*manager || std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) != 0) return;
  *manager = static_cast<zwp_idle_inhibit_manager_v1*>(
      wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
}

// libwayland aborts on an event whose listener entry is null, so even an ignored event needs a
// function.
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

}  // namespace

void WaylandIdleInhibit::QueueDestroyer::operator()(wl_event_queue* queue) const { wl_event_queue_destroy(queue); }

void WaylandIdleInhibit::ManagerDestroyer::operator()(zwp_idle_inhibit_manager_v1* manager) const {
  zwp_idle_inhibit_manager_v1_destroy(manager);
}

// One window's inhibitor, on the surface the window shows now. Qt makes a window's surface when
// it shows it and destroys it when it hides it, after which an inhibitor of that surface holds
// nothing; a new one is made for the next surface.
class WaylandIdleInhibit::SurfaceInhibitor : public QObject {
 public:
  SurfaceInhibitor(wl_display* display, zwp_idle_inhibit_manager_v1* manager, QWidget& widget)
      : display_(display), manager_(manager), widget_(&widget) {
    widget.installEventFilter(this);
    // Before the first show the handle may be null; watch() then does nothing and the Show event
    // brings the window later.
    watch(widget.windowHandle());
  }
  ~SurfaceInhibitor() override { inhibit(nullptr); }
  SurfaceInhibitor(const SurfaceInhibitor&) = delete;
  SurfaceInhibitor& operator=(const SurfaceInhibitor&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A widget's window exists once it is shown.
    if (watched == widget_ && event->type() == QEvent::Show) {
      watch(widget_->windowHandle());
    } else if (watched == window_) {
      switch (event->type()) {
        // Expose can come repeatedly for one surface; inhibit() returns early when nothing has
        // changed.
        case QEvent::Expose: inhibit(surfaceOf(window_)); break;
        case QEvent::Hide: inhibit(nullptr); break;
        case QEvent::PlatformSurface:
          // The stored pointer must be dropped here: a later surface at the same address would
          // otherwise pass for the one already held.
          if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
              QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            inhibit(nullptr);
          break;
        default: break;
      }
    }
    return false;
  }

 private:
  struct InhibitorDestroyer {
    void operator()(zwp_idle_inhibitor_v1* inhibitor) const { zwp_idle_inhibitor_v1_destroy(inhibitor); }
  };

  void watch(QWindow* window) {
    if (window == window_) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window) window->installEventFilter(this);
    inhibit(surfaceOf(window));
  }
  void inhibit(wl_surface* surface) {
    // Null after null, or the same surface with a live inhibitor, changes nothing; the same
    // surface without an inhibitor is tried again.
    if (surface == surface_ && (inhibitor_ || !surface)) return;
    inhibitor_.reset();
    surface_ = surface;
    if (surface) inhibitor_.reset(zwp_idle_inhibit_manager_v1_create_inhibitor(manager_, surface));
    // Qt sends its own requests when its loop next waits; the compositor hears of this at once.
    wl_display_flush(display_);
  }

  wl_display* display_;
  zwp_idle_inhibit_manager_v1* manager_;
  QPointer<QWidget> widget_;
  QPointer<QWindow> window_;
  wl_surface* surface_ = nullptr;
  std::unique_ptr<zwp_idle_inhibitor_v1, InhibitorDestroyer> inhibitor_;
};

WaylandIdleInhibit::WaylandIdleInhibit() {
  QPlatformNativeInterface* native = nativeInterface();
  if (!native) return;
  display_ = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
  if (!display_) return;
  queue_.reset(wl_display_create_queue(display_));
  if (!queue_) return;
  // The registry, and the manager bound through it, send their events to this queue alone.
  auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
  if (!display) return;
  // The queue is set on a wrapper because Qt shares the display itself; the registry inherits it
  // at creation, so none of its events can land on Qt's queue.
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), queue_.get());
  wl_registry* registry = wl_display_get_registry(display);
  wl_proxy_wrapper_destroy(display);
  if (!registry) return;
  zwp_idle_inhibit_manager_v1* manager = nullptr;
  wl_registry_add_listener(registry, &kRegistryListener, &manager);
  // Blocks until the compositor has answered, by which time onGlobal has seen the globals; the
  // registry then goes before the local `manager` it points to.
  wl_display_roundtrip_queue(display_, queue_.get());
  wl_registry_destroy(registry);
  manager_.reset(manager);
}

WaylandIdleInhibit::~WaylandIdleInhibit() {
  // Inhibitors before their manager; the queue, a member, is destroyed after this body, once no
  // proxy uses it.
  inhibitors_.clear();
  manager_.reset();
  if (display_) wl_display_flush(display_);
}

void WaylandIdleInhibit::whileShown(QWidget& window) {
  if (manager_) inhibitors_.push_back(std::make_unique<SurfaceInhibitor>(display_, manager_.get(), window));
}
