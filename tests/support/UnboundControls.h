#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"

// Every test fails when one of its dialogs has a control object whose id the template lacks.
void FailOnUnboundControls();

// While it lives, unbound control objects are written down instead (for the test of the check
// itself); afterwards they fail tests again.
class RecordedUnboundControls {
 public:
  struct Unbound {
    std::string window;
    int id;
    bool operator==(const Unbound&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Unbound& u) { return out << u.window << ' ' << u.id; }
  };
  RecordedUnboundControls() {
    SetUnboundControlReporter([this](const std::string& window, int id) { unbound.push_back({window, id}); });
  }
  ~RecordedUnboundControls() { FailOnUnboundControls(); }
  RecordedUnboundControls(const RecordedUnboundControls&) = delete;
  RecordedUnboundControls& operator=(const RecordedUnboundControls&) = delete;

  std::vector<Unbound> unbound;
};
