/*
 * Resolves the decoder functions of libjxl at run time and hands them out as one table of
 * pointers, filled by `bind` through `BoundFunctions`.
 */
#include "decode/JxlLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace {

bool bind(const SharedLibrary& library, JxlLibrary& j) {
  // The `&&` chain stops at the first name that fails to bind, so success means the whole table is
  // filled. A function added to the struct needs its line here too.
  return LUMAVIST_BIND(library, j, JxlDecoderCreate) && LUMAVIST_BIND(library, j, JxlDecoderDestroy) &&
         LUMAVIST_BIND(library, j, JxlDecoderSubscribeEvents) &&
         LUMAVIST_BIND(library, j, JxlDecoderSetKeepOrientation) &&
         LUMAVIST_BIND(library, j, JxlDecoderSetUnpremultiplyAlpha) && LUMAVIST_BIND(library, j, JxlDecoderSetInput) &&
         LUMAVIST_BIND(library, j, JxlDecoderCloseInput) && LUMAVIST_BIND(library, j, JxlDecoderProcessInput) &&
         LUMAVIST_BIND(library, j, JxlDecoderGetBasicInfo) &&
         LUMAVIST_BIND(library, j, JxlDecoderSetPreferredColorProfile) &&
         LUMAVIST_BIND(library, j, JxlDecoderImageOutBufferSize) &&
         LUMAVIST_BIND(library, j, JxlDecoderSetImageOutBuffer) && LUMAVIST_BIND(library, j, JxlDecoderFlushImage);
}

}  // namespace

const JxlLibrary* LoadJxlLibrary() { return BoundFunctions<JxlLibrary>(LUMAVIST_JXL_SONAME, bind); }
