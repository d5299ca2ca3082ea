#include "decode/TiffLoader.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "decode/BoxReduction.h"
#include "decode/FileContents.h"
#include "decode/InputStopsLoad.h"
#include "decode/TiffLibrary.h"
#include "decode/TrueColourDib.h"

namespace {

// libtiff's raster holds four bytes a pixel, alpha or not.
constexpr int RasterDepth = 32;

// The file in memory as libtiff's client procedures see it: read from a position, and mapped,
// so that strips are decoded from the bytes in place.
struct MemoryFile {
  const uint8_t* bytes = nullptr;
  toff_t size = 0;
  toff_t position = 0;
};

MemoryFile& fileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t readFile(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = fileOf(handle);
  if (size <= 0 || file.position >= file.size) return 0;
  const toff_t count = std::min(file.size - file.position, toff_t(size));
  std::memcpy(buffer, file.bytes + file.position, count);
  file.position += count;
  return tmsize_t(count);
}

tmsize_t writeFile(thandle_t, void*, tmsize_t) { return -1; }

// Offsets are unsigned: a step back arrives as its two's complement, which the sum undoes.
toff_t seekFile(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = fileOf(handle);
  const toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.size : 0;
  file.position = base + offset;
  return file.position;
}

int closeFile(thandle_t) { return 0; }

toff_t sizeOfFile(thandle_t handle) { return fileOf(handle).size; }

int mapFile(thandle_t handle, void** base, toff_t* size) {
  const MemoryFile& file = fileOf(handle);
  *base = const_cast<uint8_t*>(file.bytes);
  *size = file.size;
  return 1;
}

void unmapFile(thandle_t, void*, toff_t) {}

// libtiff's errors and warnings: nothing prints, and a damaged picture never shows a box.
int dropMessage(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// A pointer is only ever set once the library is loaded.
struct TiffRelease {
  void operator()(TIFF* tiff) const { LoadTiffLibrary()->TIFFClose(tiff); }
  void operator()(TIFFOpenOptions* options) const { LoadTiffLibrary()->TIFFOpenOptionsFree(options); }
};
template <typename T>
using TiffPointer = std::unique_ptr<T, TiffRelease>;

struct RgbaImage {
  TIFFRGBAImage image{};
  bool begun = false;

  ~RgbaImage() {
    if (begun) LoadTiffLibrary()->TIFFRGBAImageEnd(&image);
  }
};

struct DecodedTiff {
  MemoryFile file;
  TiffPointer<TIFF> tiff;
  HeapBytes band;
  std::optional<BoxReduction> reduction;
  Orientation orientation = Upright;
};

int sizeField(const TiffLibrary& t, TIFF* tiff, uint32_t tag) {
  uint32_t value = 0;
  t.TIFFGetFieldDefaulted(tiff, tag, &value);
  return int(std::min<uint32_t>(value, INT_MAX));
}

// The rows read in one call: a strip, or a row of tiles, so that each is decoded once.
uint32_t bandHeight(const TiffLibrary& t, TIFF* tiff, uint32_t height) {
  uint32_t rows = 0;
  t.TIFFGetFieldDefaulted(tiff, t.TIFFIsTiled(tiff) ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP, &rows);
  return std::clamp<uint32_t>(rows, 1, height);
}

// libtiff gives each pixel as one number of red, green, blue and alpha bytes. Its colour is
// already multiplied by its alpha, which is that colour over black, except for grey samples with
// unassociated alpha, which libtiff 4.5 leaves as they are stored.
bool colourKeepsAlpha(const TIFFRGBAImage& image) {
  return (image.photometric == PHOTOMETRIC_MINISBLACK || image.photometric == PHOTOMETRIC_MINISWHITE) &&
         image.alpha == EXTRASAMPLE_UNASSALPHA;
}

// Each pixel's number becomes its red, green and blue bytes, and with `alpha` its alpha byte,
// in place.
void unpackRaster(uint8_t* samples, std::size_t pixels, bool alpha) {
  const auto* raster = reinterpret_cast<const uint32_t*>(samples);
  const std::size_t size = alpha ? 4 : 3;
  for (std::size_t i = 0; i < pixels; ++i) {
    const uint32_t pixel = raster[i];
    uint8_t* out = samples + size * i;
    out[0] = uint8_t(TIFFGetR(pixel));
    out[1] = uint8_t(TIFFGetG(pixel));
    out[2] = uint8_t(TIFFGetB(pixel));
    if (alpha) out[3] = uint8_t(TIFFGetA(pixel));
  }
}

StepFault decode(const FileContents& contents, bool abortOnInput, const PictureSizeGate& gate,
                 const ShownSizeOf& shownSize, DecodedTiff& decoded) {
  // Without the library no TIFF file can be read.
  const TiffLibrary* library = LoadTiffLibrary();
  if (!library) return DecodeFault::LibraryMissing;
  const TiffLibrary& t = *library;
  const TiffPointer<TIFFOpenOptions> options(t.TIFFOpenOptionsAlloc());
  if (!options) return DecodeFault::NoMemory;
  t.TIFFOpenOptionsSetErrorHandlerExtR(options.get(), dropMessage, nullptr);
  t.TIFFOpenOptionsSetWarningHandlerExtR(options.get(), dropMessage, nullptr);
  // No strip, tile or table of a picture within the limit needs a larger block.
  t.TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), PackedDib::MaxSize);
  decoded.file = MemoryFile{contents.bytes.get(), contents.size};
  decoded.tiff.reset(t.TIFFClientOpenExt("", "r", &decoded.file, readFile, writeFile, seekFile, closeFile, sizeOfFile,
                                         mapFile, unmapFile, options.get()));
  TIFF* const tiff = decoded.tiff.get();
  if (!tiff) return DecodeFault::Unreadable;

  const int width = sizeField(t, tiff, TIFFTAG_IMAGEWIDTH), height = sizeField(t, tiff, TIFFTAG_IMAGELENGTH);
  uint16_t orientation = Upright;
  t.TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
  // The tag's values are the ones EXIF took from it.
  decoded.orientation = orientation >= 1 && orientation <= 8 ? orientation : Upright;
  const bool quarterTurn = decoded.orientation >= 5;
  const ShownSize own{width, height};
  BoxReduction& reduction = decoded.reduction.emplace(own, ReducedSize(shownSize, width, height, quarterTurn), false);
  const ShownSize size = reduction.size();
  if (const StepFault fault = TrueColourSizeFault(quarterTurn ? size.height : size.width,
                                                  quarterTurn ? size.width : size.height, reduction.depth(), gate))
    return fault;

  char message[1024];
  RgbaImage rgba;
  if (!t.TIFFRGBAImageBegin(&rgba.image, tiff, 1, message)) return DecodeFault::Unreadable;
  rgba.begun = true;
  // The rows as the file stores them; the DIB is turned afterwards, as every reader's is.
  rgba.image.req_orientation = rgba.image.orientation;
  // One band of rows is held at a time: the picture's sides and the band's samples keep the limit.
  const uint32_t band = bandHeight(t, tiff, uint32_t(height));
  if (height > MaxPictureSide || !WithinPictureLimit(width, band, RasterDepth)) return DecodeFault::TooLarge;
  decoded.band =
      AllocateBytes(std::size_t(width) * band * (RasterDepth / 8), ByteFill::Uninitialised, BlockReuse::Returned);
  if (!decoded.band) return DecodeFault::NoMemory;
  if (const StepFault fault = reduction.begin()) return fault;
  uint8_t* const samples = decoded.band.get();
  auto* const raster = reinterpret_cast<uint32_t*>(samples);
  const bool alpha = colourKeepsAlpha(rgba.image);
  const std::size_t stride = std::size_t(width) * (alpha ? 4 : 3);
  uint32_t read = 0;
  while (read < uint32_t(height)) {
    if (InputStopsLoad(abortOnInput)) return DecodeFault::StoppedByInput;
    const uint32_t rows = std::min(band, uint32_t(height) - read);
    rgba.image.row_offset = int(read);
    // Zeroed, so that rows a broken file never delivers stay black.
    std::memset(raster, 0, std::size_t(width) * rows * sizeof *raster);
    const bool whole = t.TIFFRGBAImageGet(&rgba.image, raster, uint32_t(width), rows) != 0;
    if (!whole && read == 0) return DecodeFault::Unreadable;
    const std::size_t pixels = std::size_t(width) * rows;
    unpackRaster(samples, pixels, alpha);
    for (uint32_t row = 0; row < rows; ++row) reduction.addRow(int(read + row), samples + stride * row, alpha);
    if (!whole) break;
    read += rows;
  }
  return std::nullopt;
}

}  // namespace

DecodeResult LoadTiffFile(const std::string& name, const DecodeOptions& options) {
  const std::optional<FileContents> contents = ReadFileContents(name);
  if (!contents) return DecodeError{PictureKind::Tiff, DecodeFault::CannotOpen};
  DecodedTiff decoded;
  const StepFault fault = decode(*contents, options.abortOnInput, options.gate, options.shownSize, decoded);
  if (!decoded.reduction) return DecodeError{PictureKind::Tiff, fault.value_or(DecodeFault::Unreadable)};
  return FinishReducedLoad(PictureKind::Tiff, fault, *decoded.reduction, decoded.orientation);
}
