/*
 * Plays an audio disc through one CdStream at a time and answers questions from a cached table of
 * contents. The questions and Play begin with toc(), which may find a new disc, stop the stream
 * and read the contents afresh. A stream reports its end on its worker thread; the report is
 * queued to the main thread, where ended() accepts it only for the current play. stoppedAt_ holds
 * the position while there is no stream.
 */
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/cd/CdDrive.h"
#include "platform/cd/CdStream.h"
#include "platform/cd/CdTime.h"
#include "platform/cd/CdioLibrary.h"
#include "platform/sound/AudioDevice.h"
#include "platform/ui/QueuedCall.h"

namespace {

void discardCdioMessage(cdio_log_level_t, const char[]) {}

bool endsWithCue(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ending = path.substr(path.size() - 4);
  for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ending == ".cue";
}

struct CdSource {
  std::string name;
  driver_id_t driver = DRIVER_DEVICE;
};

// The drive or CUE/BIN image that LUMAVIST_CDROM names, or else the system's default drive.
std::optional<CdSource> findCdSource() {
  // An empty variable counts as unset.
  if (const char* named = std::getenv("LUMAVIST_CDROM"); named && *named)
    return CdSource{named, endsWithCue(named) ? DRIVER_BINCUE : DRIVER_DEVICE};
  char* drive = Cdio().cdio_get_default_device(nullptr);
  if (!drive) return std::nullopt;
  CdSource source{drive, DRIVER_DEVICE};
  // The string from libcdio belongs to the caller; source has its own copy by now.
  std::free(drive);
  return source;
}

struct CdioCloser {
  void operator()(CdIo_t* disc) const { Cdio().cdio_destroy(disc); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

class LibcdioDrive final : public CdDrive {
 public:
  LibcdioDrive() { audio_device::KeepUntilExit(); }
  // Joins the worker before any member is destroyed.
  ~LibcdioDrive() override { stream_.reset(); }
  LibcdioDrive(const LibcdioDrive&) = delete;
  LibcdioDrive& operator=(const LibcdioDrive&) = delete;

  std::optional<int> TrackCount() override {
    const CdToc* disc = toc();
    if (!disc) return std::nullopt;
    return disc->trackCount();
  }

  std::optional<int64_t> LengthMilliseconds() override {
    const CdToc* disc = toc();
    if (!disc) return std::nullopt;
    return MillisecondsOf(disc->leadout - disc->starts.front());
  }

  std::optional<CdTrackPosition> Position() override {
    const CdToc* disc = toc();
    if (!disc) return std::nullopt;
    return TrackPositionOf(stream_ ? stream_->position() : stoppedAt_, *disc);
  }

  bool Play(CdTrackPosition fromPoint, std::optional<int> toTrack, std::function<void()> ended) override {
    const CdToc* disc = toc();
    if (!disc) return false;
    const std::optional<int32_t> from = SectorOf(fromPoint, *disc);
    // Naming only the track leaves minutes, seconds and frames 0, which is the track's start.
    const std::optional<int32_t> to = toTrack ? SectorOf({*toTrack}, *disc) : disc->leadout;
    // Equal points are accepted: the stream then has nothing to read and reports its end at once.
    if (!from || !to || *from > *to) return false;
    if (!audio_device::Open()) return false;
    // The old stream must go before the new one is made. Its destructor clears the mixer's single
    // post-mix hook, which would otherwise silence the stream that had just set it.
    stream_.reset();
    stoppedAt_ = *from;
    ended_ = std::move(ended);
    // Tells this play's report from a late one of an earlier play still waiting in the queue.
    const unsigned number = ++plays_;
    const int32_t end = *to;
    stream_ = std::make_unique<CdStream>(source_.name, source_.driver, *from, end,
                                         [this, alive = std::weak_ptr<const bool>(alive_), number, end](bool heard) {
                                           // This runs on the worker, so it may only queue the
                                           // report: ended() destroys the stream, whose destructor
                                           // joins this very thread.
                                           QueueOnMainThread([this, alive, number, end, heard] {
                                             if (!alive.expired()) this->ended(number, end, heard);
                                           });
                                         });
    return true;
  }

  void Stop() override {
    if (stream_) stoppedAt_ = stream_->position();
    stream_.reset();
    // A report already queued still carries the current number, but ended() ignores it because
    // stream_ is empty.
    ended_ = nullptr;
  }

 private:
  // The disc's table of contents, read again when the drive reports a new disc; none when there
  // is no drive (nor libcdio), no disc, or it cannot be read. A missing disc is looked for again,
  // in the drive LUMAVIST_CDROM names then, at every question.
  const CdToc* toc() {
    const CdioLibrary* cdio = LoadCdioLibrary();
    if (!cdio) return nullptr;
    // Only an answer of 1 means a new disc; libcdio's negative error codes keep the cached
    // contents.
    if (toc_ && cdio->cdio_get_media_changed(disc_.get()) != 1) return &*toc_;
    toc_.reset();
    // Stop drops ended_ uncalled, so a play cut short by a disc change starts no next one.
    if (stream_) Stop();
    disc_.reset();
    cdio->cdio_log_set_handler(&discardCdioMessage);
    const std::optional<CdSource> source = findCdSource();
    if (!source) return nullptr;
    disc_.reset(cdio->cdio_open(source->name.c_str(), source->driver));
    if (!disc_) return nullptr;
    const track_t first = cdio->cdio_get_first_track_num(disc_.get());
    const track_t count = cdio->cdio_get_num_tracks(disc_.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return nullptr;
    CdToc read;
    read.firstTrack = first;
    for (int track = first; track < first + count; ++track)
      read.starts.push_back(cdio->cdio_get_track_lsn(disc_.get(), track_t(track)));
    read.leadout = cdio->cdio_get_track_lsn(disc_.get(), CDIO_CDROM_LEADOUT_TRACK);
    // CDIO_INVALID_LSN is negative, so a lead-out that cannot be read fails here too.
    if (read.leadout <= read.starts.front()) return nullptr;
    // Stored only after every check, so a filled toc_ means that disc_ is open and starts has at
    // least one entry, as LengthMilliseconds needs for front().
    toc_ = std::move(read);
    source_ = *source;
    stoppedAt_ = toc_->starts.front();
    return &*toc_;
  }

  void ended(unsigned number, int32_t end, bool heard) {
    if (number != plays_ || !stream_) return;
    stoppedAt_ = heard ? end : stream_->position();
    stream_.reset();
    // ended_ is emptied before the call because the callback may call Play, which stores a new
    // ended_ that must survive.
    if (std::function<void()> call = std::exchange(ended_, nullptr)) call();
  }

  CdSource source_;  // where the disc of toc_ was read
  CdioHandle disc_;
  std::optional<CdToc> toc_;
  std::unique_ptr<CdStream> stream_;
  std::function<void()> ended_;
  int32_t stoppedAt_ = 0;
  unsigned plays_ = 0;
  // Reports queued by a stream's worker look at it on the main thread: gone with the drive.
  const std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace

std::unique_ptr<CdDrive> MakeCdDrive() { return std::make_unique<LibcdioDrive>(); }
