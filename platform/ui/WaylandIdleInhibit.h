#pragma once

#include <memory>
#include <vector>

class QWidget;
struct wl_display;
struct wl_event_queue;
struct zwp_idle_inhibit_manager_v1;

// Asks a Wayland compositor, through its idle-inhibit protocol, to keep the outputs that some
// windows stand on from idling (blanking, dimming, locking, the desktop's own saver) for as
// long as this object lives. The compositor's manager is bound on a queue of the object's own,
// so Qt's queue of events is left alone. Each window's inhibitor follows its surface: made
// when the window shows, gone when it is hidden or destroyed, or when this object goes. Only
// for Qt's wayland platform; nothing is asked when the compositor does not offer the protocol.
class WaylandIdleInhibit {
 public:
  WaylandIdleInhibit();
  ~WaylandIdleInhibit();
  WaylandIdleInhibit(const WaylandIdleInhibit&) = delete;
  WaylandIdleInhibit& operator=(const WaylandIdleInhibit&) = delete;

  // Whether the compositor offers the protocol.
  bool offered() const { return manager_ != nullptr; }
  // Holds the output `window` stands on while the window shows.
  void whileShown(QWidget& window);

  class SurfaceInhibitor;

 private:
  struct QueueDestroyer {
    void operator()(wl_event_queue* queue) const;
  };
  struct ManagerDestroyer {
    void operator()(zwp_idle_inhibit_manager_v1* manager) const;
  };

  wl_display* display_ = nullptr;
  std::unique_ptr<wl_event_queue, QueueDestroyer> queue_;
  std::unique_ptr<zwp_idle_inhibit_manager_v1, ManagerDestroyer> manager_;
  std::vector<std::unique_ptr<SurfaceInhibitor>> inhibitors_;
};
