#pragma once

#include <cdio/cdio.h>
#include <cdio/logging.h>

// The functions of libcdio that the CD device calls, bound when a "cdaudio" device is first
// opened: a run without the CD never loads the library.
struct CdioLibrary {
  decltype(&::cdio_log_set_handler) cdio_log_set_handler = nullptr;
  decltype(&::cdio_get_default_device) cdio_get_default_device = nullptr;
  decltype(&::cdio_open) cdio_open = nullptr;
  decltype(&::cdio_destroy) cdio_destroy = nullptr;
  decltype(&::cdio_get_media_changed) cdio_get_media_changed = nullptr;
  decltype(&::cdio_get_first_track_num) cdio_get_first_track_num = nullptr;
  decltype(&::cdio_get_num_tracks) cdio_get_num_tracks = nullptr;
  decltype(&::cdio_get_track_lsn) cdio_get_track_lsn = nullptr;
  decltype(&::cdio_read_audio_sectors) cdio_read_audio_sectors = nullptr;
};

// The bound functions, or null when libcdio is not installed or lacks one of them (the same as
// no drive). Loads on the first call only.
const CdioLibrary* LoadCdioLibrary();

// The bound functions, once LoadCdioLibrary has given them (a "cdaudio" device is open).
const CdioLibrary& Cdio();
