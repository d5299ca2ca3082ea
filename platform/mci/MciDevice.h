#pragma once

#include <optional>
#include <string>

#include "platform/mci/Mci.h"
#include "platform/mci/MciWords.h"
#include "platform/ui/QueuedCall.h"

// The notification a device owes: the window of its last command sent with "notify".
class MciNotification {
 public:
  explicit MciNotification(MCIDEVICEID id) : id_(id) {}
  // A new command waits for its end; the one still waiting is aborted.
  void Expect(std::optional<QueuedPostTarget> window);
  // The waiting command has ended so (an MCI_NOTIFY_ value); its window is told.
  void Send(unsigned how);

 private:
  MCIDEVICEID id_;
  std::optional<QueuedPostTarget> waiting_;
};

// One open device. Its commands arrive with the verb, the words after the device name, and the
// callback window when the command asked for a notification; "wait" is taken off already, as
// every command but play is finished when it returns.
class MciDevice {
 public:
  explicit MciDevice(MCIDEVICEID id) : id_(id), notification_(id) {}
  virtual ~MciDevice() = default;
  MciDevice(const MciDevice&) = delete;
  MciDevice& operator=(const MciDevice&) = delete;

  // `notify` is set when the command asked for a notification. Commands other than play are
  // told at once by the caller; play keeps the window and tells it when the play ends.
  virtual MCIERROR Command(const std::string& verb, MciArguments& arguments, std::string& answer,
                           const std::optional<QueuedPostTarget>& notify) = 0;
  // Closing ends what plays; a waiting play is aborted.
  virtual void Close() { notification_.Send(MCI_NOTIFY_ABORTED); }

  MCIDEVICEID id() const { return id_; }

 protected:
  MciNotification& notification() { return notification_; }

 private:
  MCIDEVICEID id_;
  MciNotification notification_;
};

// Runs `ended` on the main thread with the device of that id, if it is still open: how a
// device's other threads report the end of a play.
void QueueForMciDevice(MCIDEVICEID id, std::function<void(MciDevice&)> ended);
