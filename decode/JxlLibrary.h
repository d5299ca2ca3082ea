#pragma once

#include <jxl/decode.h>

// The functions of libjxl that the JPEG XL reader calls, bound when the first JPEG XL entry is
// read: a run without one never loads the library and the libraries it pulls in.
struct JxlLibrary {
  decltype(&::JxlDecoderCreate) JxlDecoderCreate = nullptr;
  decltype(&::JxlDecoderDestroy) JxlDecoderDestroy = nullptr;
  decltype(&::JxlDecoderSubscribeEvents) JxlDecoderSubscribeEvents = nullptr;
  decltype(&::JxlDecoderSetKeepOrientation) JxlDecoderSetKeepOrientation = nullptr;
  decltype(&::JxlDecoderSetUnpremultiplyAlpha) JxlDecoderSetUnpremultiplyAlpha = nullptr;
  decltype(&::JxlDecoderSetInput) JxlDecoderSetInput = nullptr;
  decltype(&::JxlDecoderCloseInput) JxlDecoderCloseInput = nullptr;
  decltype(&::JxlDecoderProcessInput) JxlDecoderProcessInput = nullptr;
  decltype(&::JxlDecoderGetBasicInfo) JxlDecoderGetBasicInfo = nullptr;
  decltype(&::JxlDecoderSetPreferredColorProfile) JxlDecoderSetPreferredColorProfile = nullptr;
  decltype(&::JxlDecoderImageOutBufferSize) JxlDecoderImageOutBufferSize = nullptr;
  decltype(&::JxlDecoderSetImageOutBuffer) JxlDecoderSetImageOutBuffer = nullptr;
  decltype(&::JxlDecoderFlushImage) JxlDecoderFlushImage = nullptr;
};

// The bound functions, or null when libjxl is not installed or lacks one of them (every JPEG XL
// file is then unreadable). Loads on the first call only.
const JxlLibrary* LoadJxlLibrary();
