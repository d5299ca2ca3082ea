/*
 * Plays an audio CD, from a drive or a CUE image, through libcdio in answer to the play, stop,
 * status and set commands. Play and status first fetch the table of contents, which notices a new
 * disc and stops the play on the old one. A play runs in a stream object whose end report is
 * queued to the main thread and matched against the number of the latest play, so a late report
 * changes nothing.
 */
#include <cstdlib>
#include <memory>

#include "platform/mci/CdStream.h"
#include "platform/mci/CdTime.h"
#include "platform/mci/CdioLibrary.h"
#include "platform/mci/MciDevices.h"
#include "platform/sound/AudioDevice.h"

namespace {

void discardCdioMessage(cdio_log_level_t, const char[]) {}

bool endsWithCue(const std::string& path) {
  return path.size() >= 4 && SameMciWord(std::string_view(path).substr(path.size() - 4), ".cue");
}

struct CdSource {
  std::string name;
  driver_id_t driver = DRIVER_DEVICE;
};

// The drive or CUE/BIN image that LUMAVIST_CDROM names, or else the system's default drive.
std::optional<CdSource> findCdSource() {
  // A variable that is set but empty counts as unset.
  if (const char* named = std::getenv("LUMAVIST_CDROM"); named && *named)
    return CdSource{named, endsWithCue(named) ? DRIVER_BINCUE : DRIVER_DEVICE};
  char* drive = Cdio().cdio_get_default_device(nullptr);
  if (!drive) return std::nullopt;
  CdSource source{drive, DRIVER_DEVICE};
  std::free(drive);
  return source;
}

struct CdioCloser {
  void operator()(CdIo_t* disc) const { Cdio().cdio_destroy(disc); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

class CdAudio final : public MciDevice {
 public:
  CdAudio(MCIDEVICEID id, CdSource source, CdioHandle disc)
      : MciDevice(id), source_(std::move(source)), disc_(std::move(disc)) {}
  ~CdAudio() override { stream_.reset(); }

  MCIERROR Command(const std::string& verb, MciArguments& arguments, std::string& answer,
                   const std::optional<QueuedPostTarget>& notify) override {
    if (SameMciWord(verb, "play")) return play(arguments, notify);
    if (SameMciWord(verb, "status")) return status(arguments, answer);
    if (SameMciWord(verb, "set")) return set(arguments);
    if (SameMciWord(verb, "stop")) {
      if (!arguments.Empty()) return MCIERR_UNRECOGNIZED_KEYWORD;
      stop();
      return 0;
    }
    return MCIERR_UNRECOGNIZED_COMMAND;
  }

  void Close() override { stop(); }

 private:
  // The disc's table of contents, read again when the drive reports a new disc; none when
  // there is no disc or it cannot be read.
  const CdToc* toc() {
    const CdioLibrary& cdio = Cdio();
    // Only an answer of 1 means a new disc; 0 and error codes keep the table already read.
    if (toc_ && cdio.cdio_get_media_changed(disc_.get()) != 1) return &*toc_;
    // Cleared first, so that any failure below leaves no table and the next call tries again.
    toc_.reset();
    if (stream_) stop();
    disc_.reset(cdio.cdio_open(source_.name.c_str(), source_.driver));
    if (!disc_) return nullptr;
    const track_t first = cdio.cdio_get_first_track_num(disc_.get());
    const track_t count = cdio.cdio_get_num_tracks(disc_.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return nullptr;
    CdToc read;
    read.firstTrack = first;
    // The counter is an int because track_t is one byte and could wrap.
    for (int track = first; track < first + count; ++track)
      read.starts.push_back(cdio.cdio_get_track_lsn(disc_.get(), track_t(track)));
    read.leadout = cdio.cdio_get_track_lsn(disc_.get(), CDIO_CDROM_LEADOUT_TRACK);
    if (read.leadout <= read.starts.front()) return nullptr;
    toc_ = std::move(read);
    stoppedAt_ = toc_->starts.front();
    return &*toc_;
  }

  int32_t position() const { return stream_ ? stream_->position() : stoppedAt_; }

  MCIERROR status(MciArguments& arguments, std::string& answer) {
    const CdToc* disc = toc();
    if (!disc) return MCIERR_DEVICE_NOT_READY;
    if (arguments.TakePhrase({"number", "of", "tracks"}))
      answer = std::to_string(disc->trackCount());
    else if (arguments.TakePhrase({"length"}))
      answer = FormatCdLength(disc->leadout - disc->starts.front(), format_);
    else if (arguments.TakePhrase({"position"}))
      answer = FormatCdPosition(position(), format_, *disc);
    else
      return MCIERR_UNRECOGNIZED_KEYWORD;
    return 0;
  }

  // In "time format msf", TakeValue removes "format msf" and leaves "time" for TakePhrase to match
  // alone. The format changes only once all checks have passed.
  MCIERROR set(MciArguments& arguments) {
    const std::optional<std::string> format = arguments.TakeValue("format");
    if (!format || !arguments.TakePhrase({"time"})) return MCIERR_UNRECOGNIZED_KEYWORD;
    const std::optional<CdTimeFormat> named = CdTimeFormatNamed(*format);
    if (!named) return MCIERR_BAD_TIME_FORMAT;
    format_ = *named;
    return 0;
  }

  // A command refused for its words or its range leaves the running play alone, unless toc() found
  // a new disc.
  MCIERROR play(MciArguments& arguments, const std::optional<QueuedPostTarget>& notify) {
    const std::optional<std::string> fromText = arguments.TakeValue("from");
    const std::optional<std::string> toText = arguments.TakeValue("to");
    if (arguments.MissingValue()) return MCIERR_MISSING_PARAMETER;
    if (!arguments.Empty()) return MCIERR_UNRECOGNIZED_KEYWORD;
    const CdToc* disc = toc();
    if (!disc) return MCIERR_DEVICE_NOT_READY;
    // position() must follow toc(), which sets it to the first track on a new disc. Without
    // "from", a play resumes where the last one stopped, or goes on from the place of the one
    // still running.
    const std::optional<int32_t> from = fromText ? ParseCdPosition(*fromText, format_, *disc) : position();
    const std::optional<int32_t> to = toText ? ParseCdPosition(*toText, format_, *disc) : disc->leadout;
    if (!from || !to || *from > *to) return MCIERR_OUTOFRANGE;
    if (!audio_device::Open()) return MCIERR_HARDWARE;
    stream_.reset();
    stoppedAt_ = *from;
    const unsigned number = ++plays_;
    const int32_t end = *to;
    // The callback captures the id and not `this`, since the device may be closed before the
    // queued call runs; the lookup by id then finds nothing.
    stream_ =
        std::make_unique<CdStream>(source_.name, source_.driver, *from, end, [id = id(), number, end](bool heard) {
          QueueForMciDevice(
              id, [number, end, heard](MciDevice& device) { static_cast<CdAudio&>(device).ended(number, end, heard); });
        });
    // Aborts the notification of the play just replaced before storing the new one.
    notification().Expect(notify);
    return 0;
  }

  // A report overtaken by a stop or a newer play is dropped here: if the report of play 1 arrives
  // after play 2 began, 1 differs from plays_.
  void ended(unsigned number, int32_t end, bool heard) {
    if (number != plays_ || !stream_) return;
    stoppedAt_ = heard ? end : stream_->position();
    stream_.reset();
    notification().Send(heard ? MCI_NOTIFY_SUCCESSFUL : MCI_NOTIFY_FAILURE);
  }

  // Also runs with nothing playing: the position stays as it was and Send finds no waiting window.
  void stop() {
    if (stream_) stoppedAt_ = stream_->position();
    stream_.reset();
    notification().Send(MCI_NOTIFY_ABORTED);
  }

  CdSource source_;
  CdioHandle disc_;
  std::optional<CdToc> toc_;
  CdTimeFormat format_ = CdTimeFormat::Msf;
  std::unique_ptr<CdStream> stream_;
  // The sector to report and to resume from while stream_ is null.
  int32_t stoppedAt_ = 0;
  unsigned plays_ = 0;
};

}  // namespace

std::unique_ptr<MciDevice> OpenCdAudio(MCIDEVICEID id, MCIERROR& error) {
  // No libcdio is the same as no drive.
  const CdioLibrary* cdio = LoadCdioLibrary();
  if (cdio) cdio->cdio_log_set_handler(&discardCdioMessage);
  std::optional<CdSource> source = cdio ? findCdSource() : std::nullopt;
  // A missing library or source gives a null handle, so these and a failed open share the one
  // error below.
  CdioHandle disc(source ? cdio->cdio_open(source->name.c_str(), source->driver) : nullptr);
  if (!disc) {
    error = MCIERR_HARDWARE;
    return nullptr;
  }
  return std::make_unique<CdAudio>(id, std::move(*source), std::move(disc));
}
