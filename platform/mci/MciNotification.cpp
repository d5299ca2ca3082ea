/*
 * Holds at most one waiting window and empties it after posting, so no command is reported twice.
 */
#include "platform/mci/MciDevice.h"

void MciNotification::Expect(std::optional<QueuedPostTarget> window) {
  Send(MCI_NOTIFY_ABORTED);
  waiting_ = std::move(window);
}

void MciNotification::Send(unsigned how) {
  if (!waiting_) return;
  waiting_->Post(MM_MCINOTIFY, how, id_);
  waiting_.reset();
}
