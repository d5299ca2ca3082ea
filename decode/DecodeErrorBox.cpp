/*
 * Turns the fault that ended a decode into what the user sees, choosing first by the reader that
 * failed and then by the fault. Each helper holds the wording, title and icon of one reader or
 * group of readers, and a fault it does not list falls to its default and shows nothing.
 */
#include "decode/DecodeErrorBox.h"

#include <cstdio>

#include "platform/system/MessageBox.h"
#include "platform/system/ReportError.h"

namespace {

// The BMP reader's faults go through the shared error box.
void showBitmapError(DecodeFault fault) {
  // TooLarge, LibraryMissing and StoppedByInput have no text here, so they end without a box.
  switch (fault) {
    case DecodeFault::CannotOpen: reportError("UNABLE TO OPEN BITMAP FILE"); break;
    case DecodeFault::Unreadable: reportError("ERROR READING BITMAPFILEHEADER"); break;
    case DecodeFault::NoMemory: reportError("UNABLE TO ALLOCATE MEMORY FOR PACKED DIB"); break;
    case DecodeFault::NoLock: reportError("ERROR LOCKING PACKED DIB MEMORY"); break;
    case DecodeFault::ShortFile: reportError("ERROR READING BMP FILE"); break;
    default: break;
  }
}

// Takes the name because two of its texts contain it. The GIF reader never gives NoLock or
// ShortFile, so neither has a case.
void showGifError(DecodeFault fault, const std::string& name) {
  const auto show = [](const std::string& text, const char* caption) {
    MessageBox(text, caption, MB_SYSTEMMODAL | MB_ICONHAND);
  };
  switch (fault) {
    case DecodeFault::CannotOpen: show("ERROR OPENING FILE " + name, "LUMAVIST FILE ERROR"); break;
    case DecodeFault::Unreadable: show(name + " is not a valid GIF file", "LUMAVIST ERROR"); break;
    case DecodeFault::NoMemory: show("NOT ENOUGH MEMORY FOR LUMAVIST", "LUMAVIST ERROR"); break;
    default: break;
  }
}

// The JPEG reader's memory boxes, which the format libraries' readers share.
void showMemoryError(DecodeFault fault) {
  const auto show = [](const char* text) { MessageBox(text, "LUMAVIST ERROR", MB_SYSTEMMODAL | MB_ICONINFORMATION); };
  switch (fault) {
    case DecodeFault::NoMemory: show("NOT ENOUGH MEMORY TO RUN LUMAVIST"); break;
    case DecodeFault::NoLock: show("ERROR LOCKING MEMORY"); break;
    default: break;
  }
}

}  // namespace

void ShowDecodeError(const DecodeError& error, const std::string& name) {
  switch (error.reader) {
    case PictureKind::Bitmap: showBitmapError(error.fault); break;
    case PictureKind::Gif: showGifError(error.fault, name); break;
    case PictureKind::Jpeg:
      // No box follows this line: showMemoryError has no case for CannotOpen, so the fault is
      // reported once.
      if (error.fault == DecodeFault::CannotOpen) std::fprintf(stderr, "can't open %s\n", name.c_str());
      showMemoryError(error.fault);
      break;
    case PictureKind::Png:
    case PictureKind::Webp:
    case PictureKind::Heif:
    case PictureKind::Tiff:
    case PictureKind::Jxl: showMemoryError(error.fault); break;
    // DecodePicture answers a sound with Unreadable, which shows nothing here.
    case PictureKind::Sound: break;
  }
}
