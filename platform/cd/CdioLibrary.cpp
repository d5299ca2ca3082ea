/*
 * Fills a table of libcdio functions at run time; the first one that cannot be bound ends the
 * chain and fails the whole binding.
 */
#include "platform/cd/CdioLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace {

bool bind(const SharedLibrary& library, CdioLibrary& c) {
  return LUMAVIST_BIND(library, c, cdio_log_set_handler) && LUMAVIST_BIND(library, c, cdio_get_default_device) &&
         LUMAVIST_BIND(library, c, cdio_open) && LUMAVIST_BIND(library, c, cdio_destroy) &&
         LUMAVIST_BIND(library, c, cdio_get_media_changed) && LUMAVIST_BIND(library, c, cdio_get_first_track_num) &&
         LUMAVIST_BIND(library, c, cdio_get_num_tracks) && LUMAVIST_BIND(library, c, cdio_get_track_lsn) &&
         LUMAVIST_BIND(library, c, cdio_read_audio_sectors);
}

}  // namespace

const CdioLibrary* LoadCdioLibrary() { return BoundFunctions<CdioLibrary>(LUMAVIST_CDIO_SONAME, bind); }

// Dereferences without a check, so call it only after LoadCdioLibrary has returned a table.
const CdioLibrary& Cdio() { return *LoadCdioLibrary(); }
