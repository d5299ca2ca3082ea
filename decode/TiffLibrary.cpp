/*
 * Fills the table of libtiff function pointers from a shared library at run time, so the rest of
 * the reader calls libtiff through that table.
 */
#include "decode/TiffLibrary.h"

#include "platform/system/SharedLibrary.h"

namespace {

// The chain stops at the first function that cannot be bound. A member added to TiffLibrary needs
// its own term here, or its pointer stays null.
bool bind(const SharedLibrary& library, TiffLibrary& t) {
  return LUMAVIST_BIND(library, t, TIFFOpenOptionsAlloc) && LUMAVIST_BIND(library, t, TIFFOpenOptionsFree) &&
         LUMAVIST_BIND(library, t, TIFFOpenOptionsSetMaxSingleMemAlloc) &&
         LUMAVIST_BIND(library, t, TIFFOpenOptionsSetErrorHandlerExtR) &&
         LUMAVIST_BIND(library, t, TIFFOpenOptionsSetWarningHandlerExtR) &&
         LUMAVIST_BIND(library, t, TIFFClientOpenExt) && LUMAVIST_BIND(library, t, TIFFClose) &&
         LUMAVIST_BIND(library, t, TIFFGetFieldDefaulted) && LUMAVIST_BIND(library, t, TIFFIsTiled) &&
         LUMAVIST_BIND(library, t, TIFFRGBAImageBegin) && LUMAVIST_BIND(library, t, TIFFRGBAImageGet) &&
         LUMAVIST_BIND(library, t, TIFFRGBAImageEnd);
}

}  // namespace

const TiffLibrary* LoadTiffLibrary() { return BoundFunctions<TiffLibrary>(LUMAVIST_TIFF_SONAME, bind); }
