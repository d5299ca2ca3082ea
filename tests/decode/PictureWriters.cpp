#include "PictureWriters.h"

#include <gtest/gtest.h>

#include <cstring>

#include <libheif/heif.h>
#include <png.h>
#include <webp/encode.h>

namespace {

void appendToBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

}  // namespace

Bytes EncodePng(int width, int height, PngKind kind, const RgbaPixels& pixel) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendToBytes, nullptr);
  const int type = kind == PngKind::Rgba8                     ? PNG_COLOR_TYPE_RGBA
                   : kind == PngKind::Grey16                  ? PNG_COLOR_TYPE_GRAY
                   : kind == PngKind::PaletteWithTransparency ? PNG_COLOR_TYPE_PALETTE
                                                              : PNG_COLOR_TYPE_RGB;
  const int depth = kind == PngKind::Grey16 ? 16 : 8;
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, type,
               kind == PngKind::InterlacedRgb8 ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The palette holds each distinct colour once, its alpha in tRNS.
  std::vector<Rgba> palette;
  std::vector<std::vector<uint8_t>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      auto& row = rows[std::size_t(y)];
      switch (kind) {
        case PngKind::Rgb8:
        case PngKind::InterlacedRgb8: row.insert(row.end(), {c.r, c.g, c.b}); break;
        case PngKind::Rgba8: row.insert(row.end(), {c.r, c.g, c.b, c.a}); break;
        case PngKind::Grey16: row.insert(row.end(), {c.r, uint8_t(0x5A)}); break;
        case PngKind::PaletteWithTransparency: {
          std::size_t i = 0;
          while (i < palette.size() && std::memcmp(&palette[i], &c, sizeof c) != 0) ++i;
          if (i == palette.size()) palette.push_back(c);
          row.push_back(uint8_t(i));
          break;
        }
      }
    }
  if (kind == PngKind::PaletteWithTransparency) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const Rgba& c : palette) colours.push_back({c.r, c.g, c.b}), alphas.push_back(c.a);
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_set_rows(png, info, pointers.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes EncodeWebp(int width, int height, bool lossless, bool alpha, const RgbaPixels& pixel) {
  Bytes samples;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      samples.insert(samples.end(), {c.r, c.g, c.b, alpha ? c.a : uint8_t(255)});
    }
  uint8_t* encoded = nullptr;
  const std::size_t size = lossless ? WebPEncodeLosslessRGBA(samples.data(), width, height, width * 4, &encoded)
                                    : WebPEncodeRGBA(samples.data(), width, height, width * 4, 95, &encoded);
  EXPECT_GT(size, 0u) << "WebP encoder";
  Bytes out(encoded, encoded + size);
  WebPFree(encoded);
  return out;
}

namespace {

heif_error appendHeif(heif_context*, const void* data, std::size_t size, void* userdata) {
  auto* out = static_cast<Bytes*>(userdata);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

}  // namespace

Bytes EncodeHeif(int width, int height, HeifCodec codec, bool alpha, const RgbaPixels& pixel, int orientation) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  const heif_error found = heif_context_get_encoder_for_format(
      context, codec == HeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1, &encoder);
  EXPECT_EQ(found.code, heif_error_Ok) << found.message;
  heif_encoder_set_lossy_quality(encoder, 95);
  heif_image* image = nullptr;
  heif_image_create(width, height, heif_colorspace_RGB,
                    alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
  heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      uint8_t* at = plane + std::ptrdiff_t(stride) * y + (alpha ? 4 : 3) * x;
      at[0] = c.r, at[1] = c.g, at[2] = c.b;
      if (alpha) at[3] = c.a;
    }
  heif_encoding_options* options = heif_encoding_options_alloc();
  options->image_orientation = static_cast<heif_orientation>(orientation);
  const heif_error encoded = heif_context_encode_image(context, image, encoder, options, nullptr);
  EXPECT_EQ(encoded.code, heif_error_Ok) << encoded.message;
  Bytes out;
  heif_writer writer{1, appendHeif};
  heif_context_write(context, &writer, &out);
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return out;
}

namespace {

// Numbers in a TIFF block's byte order.
struct TiffWriter {
  bool bigEndian;
  Bytes bytes;

  void u16(uint16_t v) {
    bytes.push_back(uint8_t(bigEndian ? v >> 8 : v));
    bytes.push_back(uint8_t(bigEndian ? v : v >> 8));
  }
  void u32(uint32_t v) {
    u16(uint16_t(bigEndian ? v >> 16 : v));
    u16(uint16_t(bigEndian ? v : v >> 16));
  }
  void shortEntry(uint16_t tag, uint16_t value) { u16(tag), u16(3), u32(1), u16(value), u16(0); }
};

}  // namespace

Bytes WithExifOrientation(const Bytes& jpeg, int orientation, bool bigEndian) {
  TiffWriter tiff{bigEndian, {}};
  tiff.bytes = bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
  tiff.u16(42);
  tiff.u32(8);  // the first directory follows the header
  tiff.u16(2);  // two entries: the resolution unit, then the orientation
  tiff.shortEntry(0x0128, 2);
  tiff.shortEntry(0x0112, uint16_t(orientation));
  tiff.u32(0);  // no further directory
  const std::size_t length = 2 + 6 + tiff.bytes.size();
  Bytes segment{0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length), 'E', 'x', 'i', 'f', 0, 0};
  segment.insert(segment.end(), tiff.bytes.begin(), tiff.bytes.end());
  // Right behind the picture's start marker.
  Bytes out = jpeg;
  out.insert(out.begin() + 2, segment.begin(), segment.end());
  return out;
}
