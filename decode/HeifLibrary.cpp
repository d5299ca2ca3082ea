/*
 * Fills a `HeifLibrary` table with libheif's functions, found by name in the shared library:
 * `LoadHeifLibrary` passes `bind` to `BoundFunctions` and returns the table that gives, or null.
 */
#include "decode/HeifLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace {

// The chain stops at the first function that does not bind, leaving the later pointers untouched,
// so a false result means the table is unusable. A member added to `HeifLibrary` needs its line
// here: without one it stays null although `bind` succeeds.
bool bind(const SharedLibrary& library, HeifLibrary& h) {
  return LUMAVIST_BIND(library, h, heif_context_alloc) && LUMAVIST_BIND(library, h, heif_context_free) &&
         LUMAVIST_BIND(library, h, heif_context_read_from_memory_without_copy) &&
         LUMAVIST_BIND(library, h, heif_context_get_primary_image_handle) &&
         LUMAVIST_BIND(library, h, heif_context_set_maximum_image_size_limit) &&
         LUMAVIST_BIND(library, h, heif_image_handle_release) &&
         LUMAVIST_BIND(library, h, heif_image_handle_has_alpha_channel) &&
         LUMAVIST_BIND(library, h, heif_image_handle_get_width) &&
         LUMAVIST_BIND(library, h, heif_image_handle_get_height) &&
         LUMAVIST_BIND(library, h, heif_image_handle_get_luma_bits_per_pixel) &&
         LUMAVIST_BIND(library, h, heif_decoding_options_alloc) &&
         LUMAVIST_BIND(library, h, heif_decoding_options_free) && LUMAVIST_BIND(library, h, heif_decode_image) &&
         LUMAVIST_BIND(library, h, heif_image_release) && LUMAVIST_BIND(library, h, heif_image_get_plane_readonly) &&
         LUMAVIST_BIND(library, h, heif_image_get_bits_per_pixel_range) &&
         LUMAVIST_BIND(library, h, heif_image_get_width) && LUMAVIST_BIND(library, h, heif_image_get_height);
}

}  // namespace

// `HeifRelease` calls this again for each object it frees and uses the result unchecked.
const HeifLibrary* LoadHeifLibrary() { return BoundFunctions<HeifLibrary>(LUMAVIST_HEIF_SONAME, bind); }
