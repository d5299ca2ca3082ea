/*
 * Makes the benchmarks' input files on demand and remembers them by size. The first request for a
 * size writes a GIF, a JPEG and a BMP into one scratch folder, and later requests get the stored
 * paths. The three writers draw their pixels from the same tone function, each starting its noise
 * at 1, so a size has the same content in every run.
 */
#include "Pictures.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "decode/BitmapFile.h"
#include "decode/PackedDib.h"
#include "platform/system/FileStream.h"

namespace {

// Smooth gradients with a little noise, like a dithered photograph.
uint8_t tone(int x, int y, int channel, unsigned& noise) {
  // A linear congruential step on wrapping unsigned arithmetic; its top three bits add 0 to 7 to
  // the gradient. From the seed 1 the first step gives 1103527590, whose top bits are 2, so pixel
  // (0, 0) of channel 0 is 2. Sums past 255 wrap to dark: 265 + 3 becomes 12.
  noise = noise * 1103515245u + 12345u;
  const int base = channel == 0 ? x * 255 / 1000 + y / 8 : channel == 1 ? (x + y) / 9 : 255 - y * 255 / 3000;
  return uint8_t((base + int(noise >> 29)) & 255);
}

// A folder that goes away with the program.
class ScratchFolder {
 public:
  ScratchFolder() {
    // A writable array, since mkdtemp puts the folder's final name in place of the X's.
    char name[] = "/tmp/lumavist-bench-XXXXXX";
    if (!mkdtemp(name)) throw std::runtime_error("no scratch folder");
    path_ = name;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path scratch() {
  // Made at the first call and destroyed at normal program exit, which removes the pictures with
  // it.
  static const ScratchFolder folder;
  return folder.path();
}

void writeGif(const std::string& path, int width, int height) {
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  // The pixel value is the palette index: 200 shows as red 200, green 55, blue 100.
  for (int i = 0; i < 256; ++i) map->Colors[i] = GifColorType{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
  EGifPutScreenDesc(gif, width, height, 8, 0, map);
  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  unsigned noise = 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) line[std::size_t(x)] = tone(x, y, 0, noise);
    EGifPutLine(gif, line.data(), width);
  }
  EGifCloseFile(gif, &error);
  // The library keeps its own copy of the colour map, so this one is still ours to free.
  GifFreeMapObject(map);
}

void writeJpeg(const std::string& path, int width, int height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  const FileStream file = CreateFileStream(path);
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = JDIMENSION(width);
  info.image_height = JDIMENSION(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults follow from in_color_space, so that is set before, and the quality after, which
  // the defaults would otherwise overwrite.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(std::size_t(width) * 3);
  unsigned noise = 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c) row[std::size_t(x) * 3 + std::size_t(c)] = tone(x, y, c, noise);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

void writeBmp(const std::string& path, int width, int height) {
  // Rows are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes and a stride of 16.
  const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t{3};
  PackedDib dib = PackedDib::Allocate(int64_t(40 + stride * std::size_t(height)));
  const auto block = dib.lock();
  WriteStruct(block.data(), InfoHeader(width, height, 24));
  unsigned noise = 1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 3; ++x)
      block.data()[40 + stride * std::size_t(y) + std::size_t(x)] = tone(x / 3, y, x % 3, noise);
  WriteBitmapFile(dib, path);
}

}  // namespace

const BenchPictures& PicturesOfSize(int width, int height) {
  static std::map<std::pair<int, int>, BenchPictures> made;
  auto found = made.find({width, height});
  if (found != made.end()) return found->second;
  const std::string stem = (scratch() / (std::to_string(width) + "x" + std::to_string(height))).string();
  BenchPictures p{width, height, stem + ".gif", stem + ".jpg", stem + ".bmp"};
  writeGif(p.gif, width, height);
  writeJpeg(p.jpeg, width, height);
  writeBmp(p.bmp, width, height);
  // Map nodes do not move, so references handed out earlier stay valid when further sizes are
  // added.
  return made.emplace(std::make_pair(width, height), p).first->second;
}
