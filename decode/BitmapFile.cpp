#include "decode/BitmapFile.h"

#include <sys/stat.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/DibStride.h"
#include "platform/system/FileStream.h"
#include "platform/system/WholeFile.h"

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr uint16_t BitmapType = 0x4D42;  // "BM"
uint32_t readU32(const uint8_t* at) {
  return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

void putU16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void putU32(uint8_t* at, uint32_t value) {
  putU16(at, static_cast<uint16_t>(value));
  putU16(at + 2, static_cast<uint16_t>(value >> 16));
}

struct BmpRead {
  FileStream file;
  int32_t bfSize = 0;
  PackedDib dib;
};

StepFault openFile(BmpRead& read, const std::string& name) {
  read.file = OpenEntryStream(name);
  if (!read.file) return DecodeFault::CannotOpen;
  std::setvbuf(read.file.get(), nullptr, _IONBF, 0);
  return std::nullopt;
}

StepFault readFileHeader(BmpRead& read) {
  std::array<uint8_t, FileHeaderSize> fileHeader{};
  if (std::fread(fileHeader.data(), 1, FileHeaderSize, read.file.get()) != FileHeaderSize ||
      (fileHeader[0] | fileHeader[1] << 8) != BitmapType)
    return DecodeFault::Unreadable;
  read.bfSize = static_cast<int32_t>(readU32(&fileHeader[2]));
  return std::nullopt;
}

StepFault allocateBlock(BmpRead& read) {
  const int64_t size = int64_t{read.bfSize} - static_cast<int64_t>(FileHeaderSize);
  // A header that claims more than the file holds, within the largest block, would fail the
  // read below; it fails here, before a block of the claimed size is taken.
  struct stat file {};
  if (size <= PackedDib::MaxSize && fstat(fileno(read.file.get()), &file) == 0 && int64_t{read.bfSize} > file.st_size)
    return DecodeFault::ShortFile;
  read.dib = PackedDib::Allocate(size, PackedDib::Fill::Uninitialised);
  if (!read.dib) return DecodeFault::NoMemory;
  return std::nullopt;
}

// The body goes straight from the file into the block in one read.
StepFault readBody(BmpRead& read) {
  const auto block = read.dib.lock();
  if (!block) return DecodeFault::NoLock;
  if (std::fread(block.data(), 1, block.size(), read.file.get()) != block.size()) return DecodeFault::ShortFile;
  return std::nullopt;
}

StepFault readSteps(BmpRead& read, const std::string& name) {
  StepFault fault = openFile(read, name);
  if (!fault) fault = readFileHeader(read);
  if (!fault) fault = allocateBlock(read);
  if (!fault) fault = readBody(read);
  return fault;
}

// The caller's gate, asked with what the header of the block read gives; a block whose
// header tells no size passes, as it is not examined.
StepFault askGate(const PackedDib& dib, const PictureSizeGate& gate) {
  if (!gate) return std::nullopt;
  const auto geometry = ReadDibGeometry(dib.lock().bytes());
  if (geometry && !gate(geometry->width, geometry->height, geometry->bitCount)) return DecodeFault::TooLarge;
  return std::nullopt;
}

}  // namespace

DecodeResult ReadBitmapFile(const std::string& name, const DecodeOptions& options) {
  BmpRead read;
  StepFault fault = readSteps(read, name);
  if (!fault) fault = askGate(read.dib, options.gate);
  return {PictureKind::Bitmap, fault, std::move(read.dib)};
}

namespace {

// Every row of an uncompressed picture, from `bitsOffset`; nothing when the block does not hold
// them all, so that it is never read past its end.
std::optional<std::span<const uint8_t>> pixelRows(std::span<const uint8_t> block, std::size_t bitsOffset,
                                                  uint64_t stride, uint64_t rows) {
  const uint64_t available = block.size() - bitsOffset;
  if (rows != 0 && stride > available / rows) return std::nullopt;
  return block.subspan(bitsOffset, stride * rows);
}

// The code stream of a run-length encoded picture: its stored size, or what the block holds
// when that is less or the size is not stored.
std::span<const uint8_t> codeStream(std::span<const uint8_t> block, std::size_t bitsOffset, uint32_t storedSize) {
  const std::size_t available = block.size() - bitsOffset;
  return block.subspan(bitsOffset, storedSize != 0 && storedSize <= available ? storedSize : available);
}

// The information header and RGBQUAD table equivalent to a core header and its RGBTRIPLE table.
std::vector<uint8_t> infoHeaderFor(const DibGeometry& core, std::span<const uint8_t> block, std::size_t imageSize) {
  BITMAPINFOHEADER header = InfoHeader(core.width, core.height, static_cast<uint16_t>(core.bitCount));
  header.biSizeImage = static_cast<uint32_t>(imageSize);
  std::vector<uint8_t> out(sizeof header + core.colorCount * sizeof(RGBQUAD));
  WriteStruct(out.data(), header);
  for (std::size_t i = 0; i < core.colorCount; ++i) {
    const auto entry = ReadStruct<RGBTRIPLE>(&block[core.colorTableOffset + i * sizeof(RGBTRIPLE)]);
    WriteStruct(&out[sizeof header + i * sizeof(RGBQUAD)], RGBQUAD{entry.rgbtBlue, entry.rgbtGreen, entry.rgbtRed, 0});
  }
  return out;
}

bool writeFile(const std::string& name, std::span<const uint8_t> header, std::span<const uint8_t> pixels) {
  std::array<uint8_t, FileHeaderSize> fileHeader{};
  putU16(&fileHeader[0], BitmapType);
  putU32(&fileHeader[2], static_cast<uint32_t>(FileHeaderSize + header.size() + pixels.size()));
  putU32(&fileHeader[10], static_cast<uint32_t>(FileHeaderSize + header.size()));

  const std::array<std::span<const uint8_t>, 3> pieces = {fileHeader, header, pixels};
  return WriteWholeFile(name, pieces);
}

}  // namespace

bool WriteBitmapFile(PackedDib& dib, const std::string& name) {
  const auto block = dib.lock();
  if (!block) return false;
  const auto geometry = ReadDibGeometry(block.bytes());
  if (!geometry) return false;

  if (geometry->core) {
    const auto rows = pixelRows(block.bytes(), geometry->bitsOffset, geometry->stride, uint64_t(geometry->height));
    if (!rows) return false;
    return writeFile(name, infoHeaderFor(*geometry, block.bytes(), rows->size()), *rows);
  }

  auto header = ReadStruct<BITMAPINFOHEADER>(block.data());
  if (header.biWidth < 0) return false;
  std::optional<std::span<const uint8_t>> pixels;
  if (header.biCompression == DIB_BI_RLE8 || header.biCompression == DIB_BI_RLE4) {
    pixels = codeStream(block.bytes(), geometry->bitsOffset, header.biSizeImage);
  } else {
    // A negative height marks rows stored top-down; the file keeps that.
    const uint64_t rows = header.biHeight < 0 ? 0 - uint64_t(int64_t{header.biHeight}) : uint64_t(header.biHeight);
    pixels =
        pixelRows(block.bytes(), geometry->bitsOffset, DibStride(uint32_t(header.biWidth), header.biBitCount), rows);
  }
  if (!pixels) return false;
  header.biSizeImage = static_cast<uint32_t>(pixels->size());
  WriteStruct(block.data(), header);
  return writeFile(name, block.bytes().first(geometry->bitsOffset), *pixels);
}
