#include "decode/GifDecoder.h"

#include <array>
#include <cstring>
#include <optional>

#include "decode/GifLzw.h"
#include "decode/InputStopsLoad.h"
#include "decode/StreamReader.h"
#include "platform/gdi/DibStride.h"
#include "platform/system/FileStream.h"

namespace {

constexpr std::size_t HeaderBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);  // 1064
constexpr std::size_t PrefixSize = 128;
constexpr int ExtensionIntroducer = 0x21;
constexpr int ImageSeparator = 0x2C;
constexpr int ColorTableFlag = 0x80;
constexpr int InterlaceFlag = 0x40;

struct GifImage {
  int width = 0;
  int height = 0;
  bool interlaced = false;
  std::array<RGBQUAD, 256> colors{};
  uint32_t colorCount = 0;
};

int readU16(StreamReader& in) {
  const int low = in.next();
  const int high = in.next();
  return low < 0 || high < 0 ? -1 : low | high << 8;
}

bool readSignature(StreamReader& in) {
  uint8_t signature[3];
  return in.read(signature, 3) == 3 && std::memcmp(signature, "GIF", 3) == 0;
}

// A table of 2 << (packed & 7) red-green-blue triples replaces the image's colours.
bool readColorTable(StreamReader& in, int packed, GifImage& image) {
  image.colors = {};
  image.colorCount = 2u << (packed & 7);
  for (uint32_t i = 0; i < image.colorCount; ++i) {
    uint8_t rgb[3];
    if (in.read(rgb, 3) != 3) return false;
    image.colors[i] = RGBQUAD{rgb[2], rgb[1], rgb[0], 0};
  }
  return true;
}

bool skipSubBlocks(StreamReader& in) {
  for (;;) {
    const int size = in.next();
    if (size < 0) return false;
    if (size == 0) return true;
    if (!in.skip(std::size_t(size))) return false;
  }
}

// Extensions are skipped; any other byte before the first image descriptor starts a plain
// scan for the separator.
bool findImageDescriptor(StreamReader& in) {
  for (;;) {
    const int byte = in.next();
    if (byte == ImageSeparator) return true;
    if (byte == ExtensionIntroducer) {
      if (in.next() < 0 || !skipSubBlocks(in)) return false;
      continue;
    }
    for (int b = byte; b != ImageSeparator; b = in.next())
      if (b < 0) return false;
    return true;
  }
}

// Everything up to the image's code stream: signature, screen descriptor, colour tables,
// extensions and the first image descriptor. Nothing when the file ends first.
std::optional<GifImage> readImageHeader(StreamReader& in) {
  if (!readSignature(in) && !(in.skip(PrefixSize - 3) && readSignature(in))) return std::nullopt;
  GifImage image;
  if (!in.skip(3 + 4)) return std::nullopt;  // version, logical screen size
  const int screenPacked = in.next();
  if (screenPacked < 0 || !in.skip(2)) return std::nullopt;
  if ((screenPacked & ColorTableFlag) && !readColorTable(in, screenPacked, image)) return std::nullopt;

  if (!findImageDescriptor(in) || !in.skip(4)) return std::nullopt;  // left and top are ignored
  image.width = readU16(in);
  image.height = readU16(in);
  const int imagePacked = in.next();
  if (image.width < 0 || image.height < 0 || imagePacked < 0) return std::nullopt;
  image.interlaced = imagePacked & InterlaceFlag;
  if ((imagePacked & ColorTableFlag) && !readColorTable(in, imagePacked, image)) return std::nullopt;
  return image;
}

// Places decoded lines into the picture block, top row first (the last row in memory),
// in sequential or four-pass interlaced order, and yields after each one. Waiting input never
// cuts a GIF short; a request to end the program does.
class PictureRows : public LzwLineSink {
 public:
  PictureRows(uint8_t* rows, std::size_t stride, int height, bool interlaced)
      : rows_(rows), stride_(stride), height_(height), interlaced_(interlaced) {}

  uint8_t* lineTarget() override {
    if (row_ >= height_ || stopped_) return nullptr;
    return rows_ + stride_ * std::size_t(height_ - 1 - row_);
  }

  void lineDone() override {
    if (row_ >= height_) return;
    advance();
    stopped_ = InputStopsLoad(false);
  }

  bool stopped() const { return stopped_; }

 private:
  void advance() {
    if (!interlaced_) {
      ++row_;
      return;
    }
    static constexpr int start[4] = {0, 4, 2, 1};
    static constexpr int step[4] = {8, 8, 4, 2};
    row_ += step[pass_];
    while (row_ >= height_ && pass_ < 3) row_ = start[++pass_];
  }

  uint8_t* rows_;
  std::size_t stride_;
  int height_;
  bool interlaced_;
  int row_ = 0;
  int pass_ = 0;
  bool stopped_ = false;
};

// A code stream that breaks off is no fault: the rows decoded so far are the picture.
struct GifLoad {
  FileStream file;
  std::optional<StreamReader> in;
  GifImage image;
  PackedDib dib;
};

StepFault openFile(GifLoad& load, const std::string& name) {
  load.file = OpenEntryStream(name);
  if (!load.file) return DecodeFault::CannotOpen;
  load.in.emplace(load.file.get());
  return std::nullopt;
}

// A file that ends before its first image is as unusable as one without a signature.
StepFault readHeader(GifLoad& load, const PictureSizeGate& gate) {
  std::optional<GifImage> image = readImageHeader(*load.in);
  if (!image) return DecodeFault::Unreadable;
  load.image = *image;
  if (!PassesGate(gate, image->width, image->height, 8)) return DecodeFault::TooLarge;
  return std::nullopt;
}

// A block of zero bytes is never asked for (the header and colour table always come first),
// so every block given can be locked.
StepFault decodePicture(GifLoad& load) {
  const GifImage& image = load.image;
  const std::size_t stride = DibStride(uint64_t(image.width), 8);
  const std::size_t imageSize = stride * std::size_t(image.height);
  load.dib = PackedDib::Allocate(int64_t(HeaderBytes + imageSize));
  if (!load.dib) return DecodeFault::NoMemory;
  const auto block = load.dib.lock();

  BITMAPINFOHEADER header = InfoHeader(image.width, image.height, 8);
  header.biSizeImage = static_cast<uint32_t>(imageSize);
  header.biClrImportant = image.colorCount;
  WriteStruct(block.data(), header);
  std::memcpy(block.data() + sizeof header, image.colors.data(), sizeof image.colors);

  PictureRows rows(block.data() + HeaderBytes, stride, image.height, image.interlaced);
  DecodeLzwLines(*load.in, std::size_t(image.width), rows);
  if (rows.stopped()) return DecodeFault::StoppedByInput;
  return std::nullopt;
}

StepFault loadSteps(GifLoad& load, const std::string& name, const PictureSizeGate& gate) {
  StepFault fault = openFile(load, name);
  if (!fault) fault = readHeader(load, gate);
  if (!fault) fault = decodePicture(load);
  return fault;
}

}  // namespace

DecodeResult LoadGifFile(const std::string& name, const DecodeOptions& options) {
  GifLoad load;
  const StepFault fault = loadSteps(load, name, options.gate);
  return {PictureKind::Gif, fault, std::move(load.dib)};
}
