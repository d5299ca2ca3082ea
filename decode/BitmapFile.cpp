#include "decode/BitmapFile.h"

#include <array>

#include "decode/FileStream.h"
#include "platform/gdi/DibStride.h"
#include "platform/system/ReportError.h"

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

}  // namespace

PackedDib ReadBitmapFile(const std::string& name) {
  const FileStream file = OpenFileStream(name, "rb");
  if (!file) {
    reportError("UNABLE TO OPEN BITMAP FILE");
    return {};
  }
  std::setvbuf(file.get(), nullptr, _IONBF, 0);

  std::array<uint8_t, FileHeaderSize> fileHeader{};
  if (std::fread(fileHeader.data(), 1, FileHeaderSize, file.get()) != FileHeaderSize ||
      (fileHeader[0] | fileHeader[1] << 8) != BitmapType) {
    reportError("ERROR READING BITMAPFILEHEADER");
    return {};
  }

  const auto bfSize = static_cast<int32_t>(readU32(&fileHeader[2]));
  PackedDib dib = PackedDib::Allocate(int64_t{bfSize} - static_cast<int64_t>(FileHeaderSize),
                                      PackedDib::Fill::Uninitialised);
  if (!dib) {
    reportError("UNABLE TO ALLOCATE MEMORY FOR PACKED DIB");
    return {};
  }
  const auto block = dib.lock();
  if (!block) {
    reportError("ERROR LOCKING PACKED DIB MEMORY");
    return {};
  }

  // The body goes straight from the file into the block in one read.
  if (std::fread(block.data(), 1, block.size(), file.get()) != block.size()) {
    reportError("ERROR READING BMP FILE");
    return {};
  }
  return dib;
}

bool WriteBitmapFile(PackedDib& dib, const std::string& name) {
  const auto block = dib.lock();
  if (!block) return false;
  const auto geometry = ReadDibGeometry(block.bytes());
  if (!geometry || geometry->core) return false;

  auto header = ReadStruct<BITMAPINFOHEADER>(block.data());
  const std::size_t headerBytes = geometry->bitsOffset;
  const uint64_t stride = DibStride(uint32_t(header.biWidth), header.biBitCount);
  const uint64_t imageSize = stride * uint64_t(uint32_t(header.biHeight));
  // A block that does not hold the rows its header promises is never read past its end.
  if (header.biWidth < 0 || header.biHeight < 0 || imageSize > block.size() - headerBytes) return false;
  header.biSizeImage = static_cast<uint32_t>(imageSize);
  WriteStruct(block.data(), header);

  std::array<uint8_t, FileHeaderSize> fileHeader{};
  putU16(&fileHeader[0], BitmapType);
  putU32(&fileHeader[2], static_cast<uint32_t>(headerBytes + imageSize + FileHeaderSize));
  putU32(&fileHeader[10], static_cast<uint32_t>(headerBytes + FileHeaderSize));

  FileStream file = OpenFileStream(name, "wb");
  if (!file) return false;
  const bool written = std::fwrite(fileHeader.data(), 1, FileHeaderSize, file.get()) == FileHeaderSize &&
                       std::fwrite(block.data(), 1, headerBytes + imageSize, file.get()) == headerBytes + imageSize;
  return std::fclose(file.release()) == 0 && written;
}
