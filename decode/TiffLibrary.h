#pragma once

#include <tiffio.h>

// The functions of libtiff that the TIFF reader calls, bound when the first TIFF entry is read:
// a run without one never loads the library and the codecs it pulls in.
struct TiffLibrary {
  decltype(&::TIFFOpenOptionsAlloc) TIFFOpenOptionsAlloc = nullptr;
  decltype(&::TIFFOpenOptionsFree) TIFFOpenOptionsFree = nullptr;
  decltype(&::TIFFOpenOptionsSetMaxSingleMemAlloc) TIFFOpenOptionsSetMaxSingleMemAlloc = nullptr;
  decltype(&::TIFFOpenOptionsSetErrorHandlerExtR) TIFFOpenOptionsSetErrorHandlerExtR = nullptr;
  decltype(&::TIFFOpenOptionsSetWarningHandlerExtR) TIFFOpenOptionsSetWarningHandlerExtR = nullptr;
  decltype(&::TIFFClientOpenExt) TIFFClientOpenExt = nullptr;
  decltype(&::TIFFClose) TIFFClose = nullptr;
  decltype(&::TIFFGetFieldDefaulted) TIFFGetFieldDefaulted = nullptr;
  decltype(&::TIFFIsTiled) TIFFIsTiled = nullptr;
  decltype(&::TIFFRGBAImageBegin) TIFFRGBAImageBegin = nullptr;
  decltype(&::TIFFRGBAImageGet) TIFFRGBAImageGet = nullptr;
  decltype(&::TIFFRGBAImageEnd) TIFFRGBAImageEnd = nullptr;
};

// The bound functions, or null when libtiff is not installed or lacks one of them (every TIFF
// file is then unreadable). Loads on the first call only.
const TiffLibrary* LoadTiffLibrary();
