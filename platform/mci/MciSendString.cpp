/*
 * Runs MCI command strings: it splits them into words, finds the open device by name and hands it
 * the verb and the remaining words, while open and close are handled by the device list itself. A
 * test handler, when set, takes the commands instead. End reports from other threads come back
 * through a main-thread queue and look their device up by id, because it may be gone by then.
 */
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/mci/Mci.h"
#include "platform/mci/MciDevices.h"
#include "platform/sound/AudioDevice.h"

namespace {

struct OpenDevice {
  std::string type;  // "sequencer" or "cdaudio"
  std::string name;  // the alias, or else the type's or file's name
  std::unique_ptr<MciDevice> device;
};

// The open devices. Ids count up from 1 and are never given twice in a run, so that a late
// report of a closed device finds nothing.
class Devices {
 public:
  Devices() { audio_device::KeepUntilExit(); }
  // Close sends the abort to a waiting window before the device is destroyed.
  ~Devices() {
    for (OpenDevice& open : open_) open.device->Close();
  }

  MciDevice* find(std::string_view name) {
    auto found = std::ranges::find_if(open_, [name](const OpenDevice& open) { return SameMciWord(open.name, name); });
    return found == open_.end() ? nullptr : found->device.get();
  }
  MciDevice* find(MCIDEVICEID id) {
    auto found = std::ranges::find_if(open_, [id](const OpenDevice& open) { return open.device->id() == id; });
    return found == open_.end() ? nullptr : found->device.get();
  }

  // Splits "sequencer!a.mid" into type and file, and checks all the words before it creates a
  // device.
  MCIERROR open(const std::string& spec, MciArguments& arguments, MCIDEVICEID& id) {
    const std::size_t bang = spec.find('!');
    const std::string type = spec.substr(0, bang);
    const std::optional<std::string> alias = arguments.TakeValue("alias");
    if (arguments.MissingValue()) return MCIERR_MISSING_PARAMETER;
    if (!arguments.Empty()) return MCIERR_UNRECOGNIZED_KEYWORD;
    const bool sequencer = SameMciWord(type, "sequencer");
    if (!sequencer && !SameMciWord(type, "cdaudio")) return MCIERR_INVALID_DEVICE_NAME;
    // The sequencer needs a "!" and cdaudio must not have one: the two sides are equal in exactly
    // the wrong cases.
    if (sequencer == (bang == std::string::npos)) return MCIERR_MISSING_PARAMETER;
    const std::string file = sequencer ? spec.substr(bang + 1) : std::string();
    // Without an alias, later commands name the sequencer by its file and the CD by its type.
    const std::string name = alias ? *alias : sequencer ? file : type;
    if (find(name)) return alias ? MCIERR_DUPLICATE_ALIAS : MCIERR_DEVICE_OPEN;
    // At most one device of each type is open, whatever the aliases.
    if (std::ranges::any_of(open_, [&](const OpenDevice& open) { return SameMciWord(open.type, type); }))
      return MCIERR_DEVICE_OPEN;
    MCIERROR error = 0;
    std::unique_ptr<MciDevice> device = sequencer ? OpenSequencer(nextId_, file, error) : OpenCdAudio(nextId_, error);
    if (!device) return error;
    // The id is used up only when the open succeeds.
    id = nextId_++;
    open_.push_back({sequencer ? "sequencer" : "cdaudio", name, std::move(device)});
    return 0;
  }

  // The erase destroys the device, so callers must not use the reference afterwards.
  void close(MciDevice& device) {
    device.Close();
    std::erase_if(open_, [&](const OpenDevice& open) { return open.device.get() == &device; });
  }

 private:
  std::vector<OpenDevice> open_;
  MCIDEVICEID nextId_ = 1;
};

Devices& devices() {
  static Devices instance;
  return instance;
}

MciHandler* handler = nullptr;

MCIERROR run(std::string_view command, std::string& answer, TWindowsObject* callback) {
  std::vector<std::string> words;
  if (const MCIERROR error = SplitMciWords(command, words)) return error;
  if (words.empty()) return MCIERR_MISSING_COMMAND_STRING;
  if (words.size() < 2) return MCIERR_MISSING_PARAMETER;
  const std::string verb = words[0];
  const std::string device = words[1];
  MciArguments arguments(std::vector<std::string>(words.begin() + 2, words.end()));
  // TakeFlag comes first so that "notify" is removed even without a callback; left in, it would
  // count as an unknown keyword.
  const bool notify = arguments.TakeFlag("notify") && callback;
  const bool wait = arguments.TakeFlag("wait");
  const bool play = SameMciWord(verb, "play");
  if (play && wait) return MCIERR_UNSUPPORTED_FUNCTION;

  MCIERROR error = 0;
  MCIDEVICEID id = 0;
  if (SameMciWord(verb, "open")) {
    error = devices().open(device, arguments, id);
  } else {
    MciDevice* open = devices().find(device);
    if (!open) return MCIERR_INVALID_DEVICE_NAME;
    // Read now, since close destroys the device before the notification below needs the id.
    id = open->id();
    if (SameMciWord(verb, "close")) {
      if (!arguments.Empty()) return MCIERR_UNRECOGNIZED_KEYWORD;
      devices().close(*open);
    } else {
      std::optional<QueuedPostTarget> target;
      if (notify) target.emplace(*callback);
      error = open->Command(verb, arguments, answer, target);
      // A play ends later, so the device itself sends its notification.
      if (play) return error;
    }
  }
  if (error == 0 && notify) {
    QueuedPostTarget(*callback).Post(MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, id);
  }
  return error;
}

}  // namespace

MCIERROR mciSendString(std::string_view command, char* answer, unsigned answerSize, TWindowsObject* callback) {
  std::string text;
  MCIERROR error = handler ? handler->Command(std::string(command), text, callback) : run(command, text, callback);
  if (error != 0) text.clear();
  if (answer && answerSize > 0) {
    // The terminator needs room too: "61:32:00" has 8 characters and fits an answerSize of 9, but
    // with 8 it is cut to "61:32:0".
    if (text.size() >= answerSize) {
      text.resize(answerSize - 1);
      if (error == 0) error = MCIERR_PARAM_OVERFLOW;
    }
    std::memcpy(answer, text.c_str(), text.size() + 1);
  }
  return error;
}

MCIDEVICEID mciGetDeviceID(std::string_view device) {
  if (handler) return handler->DeviceId(device);
  MciDevice* open = devices().find(device);
  // Ids start at 1, so 0 is free to mean none.
  return open ? open->id() : 0;
}

MciHandler* SetMciHandler(MciHandler* replacement) { return std::exchange(handler, replacement); }

void QueueForMciDevice(MCIDEVICEID id, std::function<void(MciDevice&)> ended) {
  QueueOnMainThread([id, ended = std::move(ended)] {
    if (MciDevice* device = devices().find(id)) ended(*device);
  });
}
