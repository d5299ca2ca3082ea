/*
 * Builds picture files in memory for the decode tests. The encoders ask a callback for the colour
 * at a column and row, pack the samples as the format's own library wants them, and return the
 * finished file as bytes. PNG, HEIF and TIFF output arrives through callbacks that write into a
 * byte buffer owned by the running call, while WebP and JPEG XL hand their output over directly.
 * The EXIF function uses no library and splices a hand-written block into an existing JPEG.
 * Library failures that are checked become non-fatal test expectations, so the function runs on
 * after one.
 */
#include "PictureWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include <jxl/encode.h>
#include <libheif/heif.h>
#include <png.h>
#include <tiffio.h>
#include <webp/encode.h>

namespace {

// libpng calls this for successive pieces of output. The io pointer is the `out` that EncodePng
// registered, so the pieces line up in file order.
void appendToBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

}  // namespace

// The rows are packed in full before libpng writes anything, because the palette is known only
// once the last pixel has been seen and its chunks precede the pixel data.
Bytes EncodePng(int width, int height, PngKind kind, const RgbaPixels& pixel) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendToBytes, nullptr);
  const int type = kind == PngKind::Rgba8                     ? PNG_COLOR_TYPE_RGBA
                   : kind == PngKind::Grey16                  ? PNG_COLOR_TYPE_GRAY
                   : kind == PngKind::PaletteWithTransparency ? PNG_COLOR_TYPE_PALETTE
                                                              : PNG_COLOR_TYPE_RGB;
  // A palette picture also has depth 8: its samples are one-byte indices.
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
        // PNG stores 16-bit samples high byte first, so red becomes the high byte over a fixed low
        // byte: red 0x80 is stored as 0x805A.
        case PngKind::Grey16: row.insert(row.end(), {c.r, uint8_t(0x5A)}); break;
        case PngKind::PaletteWithTransparency: {
          // A linear search over whole pixels, alpha included, so one colour at two alphas takes
          // two entries. The index is stored in one byte, so the callback may yield at most 256
          // distinct pixels.
          std::size_t i = 0;
          while (i < palette.size() && std::memcmp(&palette[i], &c, sizeof c) != 0) ++i;
          if (i == palette.size()) palette.push_back(c);
          row.push_back(uint8_t(i));
          break;
        }
      }
    }
  // Both chunks run in step: entry i of tRNS is the alpha of entry i of the palette. They must be
  // set before png_write_png, which writes them out.
  if (kind == PngKind::PaletteWithTransparency) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const Rgba& c : palette) colours.push_back({c.r, c.g, c.b}), alphas.push_back(c.a);
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
    png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  }
  // libpng gets pointers into `rows`, so the row buffers must stay alive and unresized until
  // png_write_png returns.
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_set_rows(png, info, pointers.data());
  // Writes header, palette, pixel rows and end in one call, going through the Adam7 passes itself
  // when the picture is interlaced. The identity transform leaves the packed bytes as they are.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Samples are packed as four bytes a pixel in both modes, hence the stride of width * 4. Without
// `alpha` the fourth byte is 255, whatever the callback gave.
Bytes EncodeWebp(int width, int height, bool lossless, bool alpha, const RgbaPixels& pixel) {
  Bytes samples;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      samples.insert(samples.end(), {c.r, c.g, c.b, alpha ? c.a : uint8_t(255)});
    }
  uint8_t* encoded = nullptr;
  // Both calls allocate the output themselves and return its size, 0 on failure. The lossless call
  // may alter the colour of fully transparent pixels; the lossy one runs at quality 95 of 100.
  const std::size_t size = lossless ? WebPEncodeLosslessRGBA(samples.data(), width, height, width * 4, &encoded)
                                    : WebPEncodeRGBA(samples.data(), width, height, width * 4, 95, &encoded);
  EXPECT_GT(size, 0u) << "WebP encoder";
  // Copied before WebPFree, since the buffer belongs to the library's allocator.
  Bytes out(encoded, encoded + size);
  WebPFree(encoded);
  return out;
}

namespace {

// libheif hands the file over through this callback; `userdata` is the third argument of
// heif_context_write. Appending has no failure to report, so the answer is Ok.
heif_error appendHeif(heif_context*, const void* data, std::size_t size, void* userdata) {
  auto* out = static_cast<Bytes*>(userdata);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
  return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
}

}  // namespace

// The picture is filled in, encoded into the context, and only then serialised by
// heif_context_write. Encoder, image, options and context are separate objects, each released by
// hand at the end.
Bytes EncodeHeif(int width, int height, HeifCodec codec, bool alpha, const RgbaPixels& pixel, int orientation) {
  heif_context* context = heif_context_alloc();
  heif_encoder* encoder = nullptr;
  const heif_error found = heif_context_get_encoder_for_format(
      context, codec == HeifCodec::Hevc ? heif_compression_HEVC : heif_compression_AV1, &encoder);
  // Fails where the installed libheif has no encoder for the chosen format.
  EXPECT_EQ(found.code, heif_error_Ok) << found.message;
  heif_encoder_set_lossy_quality(encoder, 95);
  heif_image* image = nullptr;
  heif_image_create(width, height, heif_colorspace_RGB,
                    alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
  heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
  // libheif picks the stride and may pad rows: 203 RGB pixels fill 609 bytes, but the next row can
  // start later. Rows are therefore addressed by stride, not by width.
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
  // The enum's values are the EXIF numbers 1 to 8, so a cast is enough. The samples stay as the
  // callback gave them; the turn is only recorded in the file.
  options->image_orientation = static_cast<heif_orientation>(orientation);
  const heif_error encoded = heif_context_encode_image(context, image, encoder, options, nullptr);
  EXPECT_EQ(encoded.code, heif_error_Ok) << encoded.message;
  Bytes out;
  // The 1 is the version of the writer structure, the one that has just the write callback.
  heif_writer writer{1, appendHeif};
  heif_context_write(context, &writer, &out);
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return out;
}

namespace {

// The file libtiff writes, in memory.
struct TiffMemory {
  Bytes bytes;
  // The one file offset that reads, writes and seeks share. It may stand past the end: a read
  // there gives 0 bytes, a write fills the gap.
  toff_t position = 0;
};

// The handle is the TiffMemory address that EncodeTiff passes to TIFFClientOpen; libtiff passes it
// back unchanged.
TiffMemory& memoryOf(thandle_t handle) { return *static_cast<TiffMemory*>(handle); }

tmsize_t readTiff(thandle_t handle, void* buffer, tmsize_t size) {
  TiffMemory& file = memoryOf(handle);
  // Cuts the request to what is left: at position 90 of 100 bytes, a request for 20 gives 10.
  const toff_t count =
      file.position < file.bytes.size() ? std::min<toff_t>(toff_t(size), file.bytes.size() - file.position) : 0;
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return tmsize_t(count);
}

tmsize_t writeTiff(thandle_t handle, void* buffer, tmsize_t size) {
  TiffMemory& file = memoryOf(handle);
  // Grows the file only when the write passes its end, with zeros in any gap. A write further back
  // overwrites in place, which libtiff needs to fill in the directory offset in the header once
  // the directory has a place.
  if (file.bytes.size() < file.position + toff_t(size)) file.bytes.resize(file.position + toff_t(size));
  std::memcpy(file.bytes.data() + file.position, buffer, std::size_t(size));
  file.position += toff_t(size);
  return size;
}

toff_t seekTiff(thandle_t handle, toff_t offset, int whence) {
  TiffMemory& file = memoryOf(handle);
  // SEEK_SET counts from 0. The offset type is unsigned, so a step backwards arrives as a huge
  // number and the sum wraps round to the right place.
  const toff_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
  return file.position = base + offset;
}

// Nothing to release: the bytes belong to EncodeTiff and must outlive TIFFClose, which still
// writes to them.
int closeTiff(thandle_t) { return 0; }
toff_t sizeOfTiff(thandle_t handle) { return memoryOf(handle).bytes.size(); }
// Returning 0 says the file can't be mapped, so libtiff keeps to the read and seek callbacks.
int mapNothing(thandle_t, void**, toff_t*) { return 0; }
void unmapNothing(thandle_t, void*, toff_t) {}

uint16_t tiffCompression(TiffCompression compression) {
  switch (compression) {
    case TiffCompression::None: return COMPRESSION_NONE;
    case TiffCompression::Lzw: return COMPRESSION_LZW;
    case TiffCompression::Deflate: return COMPRESSION_ADOBE_DEFLATE;
    case TiffCompression::Jpeg: return COMPRESSION_JPEG;
    case TiffCompression::PackBits: return COMPRESSION_PACKBITS;
  }
  return COMPRESSION_NONE;
}

// 8-bit values as samples `bits` wide (8 or 16), in the machine's byte order.
void appendWidened(std::vector<uint8_t>& out, const std::vector<uint8_t>& values, int bits) {
  for (const uint8_t v : values) {
    if (bits == 16) {
      // 257 is 0x0101, so both bytes equal the value: 0x80 becomes 0x8080 and 255 becomes 65535,
      // full white. A reader that keeps the high byte gets the original value back.
      const uint16_t wide = uint16_t(v * 257);
      out.insert(out.end(), reinterpret_cast<const uint8_t*>(&wide), reinterpret_cast<const uint8_t*>(&wide) + 2);
    } else {
      out.push_back(v);
    }
  }
}

// The samples of one plane of a pixel (all of them when `plane` is -1), each `bits` wide, in
// the machine's byte order.
void appendSamples(std::vector<uint8_t>& out, const Rgba& c, const TiffSpec& spec, const std::vector<Rgba>& palette,
                   int plane) {
  std::vector<uint8_t> values;
  switch (spec.samples) {
    case TiffSamples::Rgb: values = {c.r, c.g, c.b}; break;
    case TiffSamples::Rgba: values = {c.r, c.g, c.b, c.a}; break;
    case TiffSamples::Grey: values = {c.r}; break;
    case TiffSamples::Palette: {
      // EncodeTiff filled the palette from the same callback, so the search finds the pixel as
      // long as the callback gives the same colour for the same place on each call.
      std::size_t i = 0;
      while (i < palette.size() && std::memcmp(&palette[i], &c, sizeof c) != 0) ++i;
      values = {uint8_t(i)};
      break;
    }
  }
  // For separate planes one sample is kept: plane 1 of {10, 20, 30} leaves {20}.
  if (plane >= 0) values = {values[std::size_t(plane)]};
  appendWidened(out, values, spec.bitsPerSample);
}

}  // namespace

// Tags come first, since libtiff fixes the layout of strips or tiles from them when pixel data
// starts. A palette picture calls `pixel` in two rounds, first to collect colours and then to
// write indices.
Bytes EncodeTiff(int width, int height, const TiffSpec& spec, const RgbaPixels& pixel) {
  TiffMemory file;
  TIFF* tiff = TIFFClientOpen("fixture", "w", &file, readTiff, writeTiff, seekTiff, closeTiff, sizeOfTiff, mapNothing,
                              unmapNothing);
  EXPECT_NE(tiff, nullptr) << "TIFF writer";
  const int samples = spec.samples == TiffSamples::Rgb ? 3 : spec.samples == TiffSamples::Rgba ? 4 : 1;
  const bool jpeg = spec.compression == TiffCompression::Jpeg;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(spec.bitsPerSample));
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, spec.planes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(spec.orientation));
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, tiffCompression(spec.compression));
  if (spec.samples == TiffSamples::Rgba) {
    // Marks the fourth sample as alpha that is not multiplied into the colours, which matches
    // samples stored as the callback gives them.
    const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
  }
  uint16_t photometric = spec.samples == TiffSamples::Grey ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB;
  std::vector<Rgba> palette;
  if (spec.samples == TiffSamples::Palette) {
    photometric = PHOTOMETRIC_PALETTE;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgba c = pixel(x, y);
        std::size_t i = 0;
        while (i < palette.size() && std::memcmp(&palette[i], &c, sizeof c) != 0) ++i;
        if (i == palette.size()) palette.push_back(c);
      }
    // This check doesn't stop the function, so the copying loop below has its own bound of 256 to
    // stay inside the colour map.
    EXPECT_LE(palette.size(), 256u) << "a palette picture of more than 256 colours";
    // An 8-bit index needs a map of 256 entries in 16-bit values; unused ones stay black. Alpha
    // has no place in the map, though pixels differing only in alpha still take separate entries.
    std::vector<uint16_t> red(256), green(256), blue(256);
    for (std::size_t i = 0; i < palette.size() && i < 256; ++i)
      red[i] = uint16_t(palette[i].r * 257), green[i] = uint16_t(palette[i].g * 257),
      blue[i] = uint16_t(palette[i].b * 257);
    TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
  }
  if (jpeg) {
    // A setting of the JPEG codec, which libtiff accepts only once the compression tag has
    // selected that codec.
    TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, 95);
    if (samples == 3) photometric = PHOTOMETRIC_YCBCR;
  }
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
  // Lets the caller go on handing over RGB rows while libtiff converts them to the YCbCr that the
  // photometric tag declares.
  if (jpeg && samples == 3) TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);

  // With separate planes the picture is written once per sample, so RGBA takes four rounds;
  // otherwise one round carries whole pixels.
  const int planes = spec.planes ? samples : 1;
  if (spec.tiled) {
    constexpr int Tile = 16;
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(Tile));
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(Tile));
    for (int plane = 0; plane < planes; ++plane)
      for (int ty = 0; ty < height; ty += Tile)
        for (int tx = 0; tx < width; tx += Tile) {
          // Tiles are stored whole even where they overhang the picture, so the last column and
          // row are repeated: at width 20, the tile at 16 covers columns 16 to 31, and 20 to 31
          // copy column 19.
          std::vector<uint8_t> tile;
          for (int y = ty; y < ty + Tile; ++y)
            for (int x = tx; x < tx + Tile; ++x)
              appendSamples(tile, pixel(std::min(x, width - 1), std::min(y, height - 1)), spec, palette,
                            spec.planes ? plane : -1);
          EXPECT_GE(TIFFWriteTile(tiff, tile.data(), uint32_t(tx), uint32_t(ty), 0, uint16_t(plane)), 0);
        }
  } else {
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(spec.rowsPerStrip));
    // Rows go plane by plane from the top down, because libtiff's compressors can't take the rows
    // of a strip out of order.
    for (int plane = 0; plane < planes; ++plane)
      for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) appendSamples(row, pixel(x, y), spec, palette, spec.planes ? plane : -1);
        EXPECT_EQ(TIFFWriteScanline(tiff, row.data(), uint32_t(y), uint16_t(plane)), 1);
      }
  }
  // Closing writes what is still buffered and the directory, so `file.bytes` is complete only
  // after this.
  TIFFClose(tiff);
  return file.bytes;
}

namespace {

// Packs rows without padding, alpha last in each pixel, which is the layout that the
// JxlPixelFormat in EncodeJxl describes.
void appendJxlPixels(std::vector<uint8_t>& out, int width, int height, const JxlSpec& spec, const RgbaPixels& pixel) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      std::vector<uint8_t> values = spec.grey ? std::vector<uint8_t>{c.r} : std::vector<uint8_t>{c.r, c.g, c.b};
      if (spec.alpha) values.push_back(c.a);
      appendWidened(out, values, spec.bitsPerSample);
    }
}

}  // namespace

Bytes EncodeJxl(int width, int height, const JxlSpec& spec, const RgbaPixels& pixel) {
  JxlEncoder* encoder = JxlEncoderCreate(nullptr);
  JxlBasicInfo info;
  JxlEncoderInitBasicInfo(&info);
  info.xsize = uint32_t(width);
  info.ysize = uint32_t(height);
  info.bits_per_sample = uint32_t(spec.bitsPerSample);
  info.num_color_channels = spec.grey ? 1 : 3;
  info.num_extra_channels = spec.alpha ? 1 : 0;
  info.alpha_bits = spec.alpha ? uint32_t(spec.bitsPerSample) : 0;
  // libjxl needs the original colour profile kept for lossless frames; lossy ones are then free to
  // use its internal colour space.
  info.uses_original_profile = spec.lossless;
  info.orientation = JxlOrientation(spec.orientation);
  if (spec.secondFrame) {
    info.have_animation = JXL_TRUE;
    // Ten ticks a second, so the frame duration of 1 set below lasts a tenth of a second.
    info.animation.tps_numerator = 10;
    info.animation.tps_denominator = 1;
  }
  EXPECT_EQ(JxlEncoderSetBasicInfo(encoder, &info), JXL_ENC_SUCCESS) << "JPEG XL basic info";
  JxlColorEncoding colours;
  JxlColorEncodingSetToSRGB(&colours, spec.grey);
  EXPECT_EQ(JxlEncoderSetColorEncoding(encoder, &colours), JXL_ENC_SUCCESS);
  JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder, nullptr);
  if (spec.lossless)
    JxlEncoderSetFrameLossless(settings, JXL_TRUE);
  else
    JxlEncoderSetFrameDistance(settings, spec.distance);
  // The channel count must match appendJxlPixels: grey with alpha is 2, RGB with alpha is 4.
  // Native byte order fits its widened samples, and the final 0 asks for no row alignment.
  const JxlPixelFormat format{uint32_t((spec.grey ? 1 : 3) + (spec.alpha ? 1 : 0)),
                              spec.bitsPerSample == 16 ? JXL_TYPE_UINT16 : JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
  if (spec.secondFrame) {
    // A frame of no duration would be merged into the next one.
    JxlFrameHeader header;
    JxlEncoderInitFrameHeader(&header);
    header.duration = 1;
    JxlEncoderSetFrameHeader(settings, &header);
  }
  // An empty `secondFrame` is skipped, leaving a still picture. Both frames share `settings`, so
  // they get the same quality and duration.
  for (const RgbaPixels* frame : {&pixel, &spec.secondFrame}) {
    if (!*frame) continue;
    std::vector<uint8_t> samples;
    appendJxlPixels(samples, width, height, spec, *frame);
    EXPECT_EQ(JxlEncoderAddImageFrame(settings, &format, samples.data(), samples.size()), JXL_ENC_SUCCESS)
        << "JPEG XL frame";
  }
  // Tells the encoder that no more frames follow; without it the loop below would not bring the
  // file to its end.
  JxlEncoderCloseInput(encoder);
  Bytes out(4096);
  uint8_t* next = out.data();
  std::size_t left = out.size();
  JxlEncoderStatus status = JXL_ENC_NEED_MORE_OUTPUT;
  while ((status = JxlEncoderProcessOutput(encoder, &next, &left)) == JXL_ENC_NEED_MORE_OUTPUT) {
    // The buffer doubles when full. Resizing can move it, so the write position is kept as an
    // offset and rebuilt: with 4000 of 4096 bytes used, `left` becomes 8192 - 4000 = 4192.
    const std::size_t used = std::size_t(next - out.data());
    out.resize(out.size() * 2);
    next = out.data() + used;
    left = out.size() - used;
  }
  EXPECT_EQ(status, JXL_ENC_SUCCESS) << "JPEG XL encoder";
  // Drops the unused tail, so the file ends at the last byte the encoder wrote.
  out.resize(std::size_t(next - out.data()));
  JxlEncoderDestroy(encoder);
  return out;
}

namespace {

// Numbers in a TIFF block's byte order.
struct TiffWriter {
  bool bigEndian;
  Bytes bytes;

  void u16(uint16_t v) {
    // Tag 0x0112 comes out as 01 12 in big-endian order and as 12 01 in little-endian.
    bytes.push_back(uint8_t(bigEndian ? v >> 8 : v));
    bytes.push_back(uint8_t(bigEndian ? v : v >> 8));
  }
  void u32(uint32_t v) {
    // Picks which half goes first; u16 then orders the bytes inside each half.
    u16(uint16_t(bigEndian ? v >> 16 : v));
    u16(uint16_t(bigEndian ? v : v >> 16));
  }
  // A directory entry of 12 bytes: tag, type 3 (SHORT), a count of one, and a four-byte value
  // field. A short sits at the start of that field in either byte order, so the padding follows
  // it.
  void shortEntry(uint16_t tag, uint16_t value) { u16(tag), u16(3), u32(1), u16(value), u16(0); }
};

}  // namespace

// `jpeg` must begin with its two-byte start marker, since the block is inserted at offset 2. The
// rest of the file is kept unchanged.
Bytes WithExifOrientation(const Bytes& jpeg, int orientation, bool bigEndian) {
  TiffWriter tiff{bigEndian, {}};
  tiff.bytes = bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
  tiff.u16(42);
  tiff.u32(8);  // the first directory follows the header
  tiff.u16(2);  // two entries: the resolution unit, then the orientation
  tiff.shortEntry(0x0128, 2);
  tiff.shortEntry(0x0112, uint16_t(orientation));
  tiff.u32(0);  // no further directory
  // The length covers its own two bytes and the six of "Exif" with its zeros, but not the marker:
  // 2 + 6 + 38 = 46. It is stored high byte first, as JPEG demands, whatever `bigEndian` says.
  const std::size_t length = 2 + 6 + tiff.bytes.size();
  Bytes segment{0xFF, 0xE1, uint8_t(length >> 8), uint8_t(length), 'E', 'x', 'i', 'f', 0, 0};
  segment.insert(segment.end(), tiff.bytes.begin(), tiff.bytes.end());
  // Right behind the picture's start marker.
  Bytes out = jpeg;
  out.insert(out.begin() + 2, segment.begin(), segment.end());
  return out;
}
