// The GIF reader's whole output, pinned: the picture block and the boxes it shows, for the public
// test pictures and for streams that take the code decoder through its unusual paths. The digests
// were recorded from a reader whose pictures match the test suite's renderings; a change to any
// pixel, header byte or box shows here, and the failure prints the row to put in its place.
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "DecodeFixture.h"
#include "GifBuilder.h"
#include "decode/GifDecoder.h"

namespace fs = std::filesystem;

namespace {

// Takes the hash so far and returns the new one, so pieces can be chained: mixing two pieces in
// turn gives the same value as mixing them joined. The product wraps at 64 bits, which the
// algorithm relies on, and a count of zero leaves the hash as it was.
uint64_t mixed(uint64_t hash, const uint8_t* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3;  // 64-bit FNV-1a
  return hash;
}

// The block of the picture, or nothing, and each box with the file's name taken out of its text.
uint64_t outputDigest(const PackedDib& dib, const std::vector<MessageBoxRecord>& boxes, const std::string& name) {
  // The starting value of 64-bit FNV-1a. It is also the digest of a load that gives neither a
  // picture nor a box.
  uint64_t hash = 0xcbf29ce484222325;
  if (dib) {
    // The full size of the block is hashed, so the header, unused colour entries and row padding
    // count as much as the pixels. Uninitialised bytes in any of them would make the digest vary
    // from run to run.
    const auto block = dib.lock();
    hash = mixed(hash, block.data(), block.size());
  }
  // Boxes are mixed in the order they were shown, after the picture, so a change of order changes
  // the digest too.
  for (const MessageBoxRecord& box : boxes) {
    std::string text = box.text;
    // The name is a path that depends on the machine and its directories, which would make a
    // pinned digest useless elsewhere. Only the first occurrence is removed; " is not a valid GIF
    // file" is what remains of that message.
    if (const std::size_t at = text.find(name); at != std::string::npos) text.erase(at, name.size());
    const std::string record = text + '|' + box.caption + '|' + std::to_string(box.flags);
    // The extra byte is the null that ends the string's data. It marks where one box stops, so two
    // boxes cannot hash like one box with their texts joined.
    hash = mixed(hash, reinterpret_cast<const uint8_t*>(record.data()), record.size() + 1);
  }
  return hash;
}

// Where the code stream of a file built by BuildGif begins: at its minimum code size byte.
std::size_t streamStart(const GifSpec& spec) {
  // Size in bytes of a table as BuildGif writes it: 0x87 gives 3 * 256 = 768, while 0x07 gives 0
  // because the flag bit is missing.
  const auto table = [](int packed) { return (packed & 0x80) ? 3 * (std::size_t(2) << (packed & 7)) : 0; };
  // 13 bytes are the signature and screen descriptor, 10 the image descriptor with its separator.
  // With a 256 entry global table, no local one and nothing before the image, the stream starts at
  // 13 + 768 + 10 = 791. This sum has to follow each change to the layout in BuildGif, or replaced
  // streams land in the wrong place.
  return 13 + table(spec.screenPacked) + spec.beforeImage.size() + 10 + table(spec.imagePacked);
}

// A stream's code bytes packed again into sub-blocks of the given sizes in turn (0 among them).
Bytes reblocked(const Bytes& stream, const std::vector<int>& sizes) {
  // First all sub-blocks are joined into one run of code bytes, then that run is dealt out again,
  // so the codes themselves stay the same and only the block borders move.
  Bytes codes;
  // Starts behind the minimum size byte and hops from one size byte to the next, until the
  // terminator or the end of the stream.
  for (std::size_t at = 1; at < stream.size() && stream[at] != 0; at += stream[at] + 1u)
    codes.insert(codes.end(), stream.begin() + long(at) + 1, stream.begin() + long(at) + 1 + stream[at]);
  Bytes out{stream[0]};
  std::size_t taken = 0;
  // The sizes repeat until the bytes are used up, so at least one must be above 0 or the loop
  // would not end, and none may exceed 255, the most a size byte can hold. A size of 0 writes a
  // lone zero byte, which looks just like the terminator, in the middle of the data.
  for (std::size_t i = 0; taken < codes.size(); ++i) {
    // The last sub-block takes what is left: 10 bytes at size 7 make blocks of 7 and 3.
    const std::size_t size = std::min<std::size_t>(std::size_t(sizes[i % sizes.size()]), codes.size() - taken);
    out.push_back(uint8_t(size));
    out.insert(out.end(), codes.begin() + long(taken), codes.begin() + long(taken + size));
    taken += size;
  }
  out.push_back(0);
  return out;
}

// Codes drawn at random as a decoder reads them: widths grow with the table, which fills and
// then stays full until a clear code. Most codes are defined ones or the one being defined;
// `badPerMille` of them are any value of the width, and `clearPerMille` are clear codes.
Bytes randomCodes(int minimumSize, int count, unsigned seed, int badPerMille, int clearPerMille) {
  // The standard fixes the number sequence of this generator, so a seed gives the same codes on
  // each platform. The digests depend on that, and also on the order and number of draws below:
  // one draw more or less changes all the codes that follow.
  std::minstd_rand noise(seed);
  const int clear = 1 << minimumSize;
  std::vector<std::pair<int, int>> codes;
  // `width` and `next` follow the state of a decoder reading the same codes, where `next` is the
  // slot it would define next. Codes have to be written at the width the decoder expects, or the
  // rest of the stream turns into different codes.
  int width = minimumSize + 1, next = clear + 2;
  bool afterClear = false;
  const auto reset = [&] {
    width = minimumSize + 1;
    next = clear + 2;
    // The code after a clear has no predecessor to extend, so it must be a plain colour and
    // defines nothing. The flag brings about both.
    afterClear = true;
  };
  codes.push_back({clear, width});
  reset();
  for (int i = 0; i < count; ++i) {
    // One draw from 0 to 999 decides the kind of code, with the clears at the bottom of the range
    // and the bad codes above them. With 3 clears and 60 bad per mille, 0 to 2 is a clear, 3 to 62
    // a bad code and the rest a regular one.
    const unsigned roll = unsigned(noise() % 1000);
    int code;
    if (roll < unsigned(clearPerMille)) {
      code = clear;
    } else if (afterClear) {
      // A plain colour: 0 to 3 at minimum size 2. A bad roll gets no bad code here, so no string
      // starts from an undefined code.
      code = int(noise() % unsigned(clear));
    } else if (roll < unsigned(clearPerMille + badPerMille)) {
      // Any value that fits the width, which may lie above `next` and so name a slot that nothing
      // has defined yet.
      code = int(noise() % (1u << width));
    } else {
      // The range includes `next` itself, the code a decoder meets while it is still defining it.
      // With `next` at 7 the draw is 0 to 7. The cap matters once the table is full, when 4096
      // would no longer fit in 12 bits.
      code = int(noise() % unsigned(std::min(next + 1, 4096)));
    }
    // A clear or end code drawn by accident becomes the highest plain colour. Otherwise clears
    // would come more often than asked for, and a stray end code would finish the stream early.
    if (roll >= unsigned(clearPerMille) && (code == clear || code == clear + 1)) code = clear - 1;
    codes.push_back({code, width});
    if (code == clear) {
      reset();
      continue;
    }
    // The first code after a clear leaves the table as it is, so counting starts with the second
    // one.
    if (afterClear) {
      afterClear = false;
      continue;
    }
    // Below 12 bits this condition holds each time, since the width grows as soon as `next`
    // reaches its limit. At 12 bits it stops the count at 4096, and the table then stays full
    // until a clear.
    if (next < (1 << width)) ++next;
    // The width changes right after the entry that fills it: when `next` goes from 7 to 8, the
    // following code takes 4 bits. LzwStream widens at the same point in its code sequence.
    if (next >= (1 << width) && width < 12) ++width;
  }
  // The end code is written at whatever width has been reached by now.
  codes.push_back({clear + 1, width});
  return PackCodes(minimumSize, codes);
}

// Independent draws, so neighbouring pixels rarely repeat a long string. `colors` may be 256 at
// most, as a pixel is a byte. The seed alone fixes the result, which pinned digests require.
Bytes noisePixels(int count, int colors, unsigned seed) {
  std::minstd_rand noise(seed);
  Bytes pixels;
  for (int i = 0; i < count; ++i) pixels.push_back(uint8_t(noise() % unsigned(colors)));
  return pixels;
}

// Runs of one colour, some longer than a row.
Bytes runPixels(int count, int colors, unsigned seed) {
  std::minstd_rand noise(seed);
  Bytes pixels;
  while (int(pixels.size()) < count) {
    const uint8_t color = uint8_t(noise() % unsigned(colors));
    // Lengths run from 0 to 89. A length of 0 adds nothing and the loop simply draws again. The
    // colour is drawn in a statement of its own before the length; swapping the two draws would
    // change the pictures and with them the digests.
    pixels.insert(pixels.end(), noise() % 90, color);
  }
  // The last run may overshoot by up to 88 pixels, which are cut off here.
  pixels.resize(std::size_t(count));
  return pixels;
}

struct OddCase {
  const char* name;
  uint64_t digest;
};

}  // namespace

// Reduces a load to one number. The overload for a path digests a file as it stands on disk; the
// one for a spec builds a file, alters it if asked, and hands its path to the first.
class GifOutputDigest : public DecodeTest {
 protected:
  uint64_t digestOf(const std::string& name) {
    // Must come before the load: boxes left from the previous case would otherwise be mixed into
    // this digest.
    boxes.clear();
    const PackedDib dib = AsShown(LoadGifFile(name), name);
    return outputDigest(dib, boxes, name);
  }

  // The file BuildGif writes for `spec`, with its code stream replaced by `stream` (kept as written
  // when `stream` is empty), cut to `cut` bytes when that is not 0.
  uint64_t digestOf(const GifSpec& spec, const Bytes& stream = {}, std::size_t cut = 0) {
    Bytes file = BuildGif(spec);
    if (!stream.empty()) {
      // Everything from the minimum code size byte on is dropped, the built stream and the closing
      // bytes alike. The closing bytes of the spec are therefore added again behind the new
      // stream.
      file.resize(streamStart(spec));
      file.insert(file.end(), stream.begin(), stream.end());
      file.insert(file.end(), spec.afterImage.begin(), spec.afterImage.end());
    }
    // The cut comes last and so counts from the start of the finished file, whichever stream it
    // carries. The minimum keeps a large cut from lengthening the file with zero bytes.
    if (cut) file.resize(std::min(cut, file.size()));
    return digestOf(writeFile("odd.gif", file));
  }
};

// Loads each GIF found in the two suite directories and looks its digest up by relative path.
// Several files share a digest, such as the animated and static pictures of the first suite,
// because the reader takes just the first image of a file.
TEST_F(GifOutputDigest, PublicTestPictures) {
  const fs::path testData = LUMAVIST_TESTDATA;
  // The pictures are optional, so a checkout without them skips this test instead of failing it.
  if (!fs::is_directory(testData)) GTEST_SKIP() << "no test pictures at " << testData;
  // clang-format off
  const std::map<std::string, uint64_t> pinned = {
      {"gif-test-suite/animated_loop.gif", 0xe2ce6f1927dfa631},
      {"gif-test-suite/animated_loop_interlaced.gif", 0xe2ce6f1927dfa631},
      {"gif-test-suite/animated_loop_variable_delay.gif", 0xe2ce6f1927dfa631},
      {"gif-test-suite/animated_noloop.gif", 0xe2ce6f1927dfa631},
      {"gif-test-suite/animated_transparent_firstframerestoreprev_loop.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/animated_transparent_frame_norestore_loop.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/animated_transparent_frame_restorebackground_loop.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/animated_transparent_frame_restoreprev_loop.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/animated_transparent_loop.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/animated_transparent_loop_frames_out_of_bounds.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/animated_transparent_restoreprev_loop.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-test-suite/static_nontransparent.gif", 0xe2ce6f1927dfa631},
      {"gif-test-suite/static_transparent.gif", 0xe1a2e2ae7d1aceaa},
      {"gif-imagetestsuite/0646caeb9b9161c777f117007921a687.gif", 0x4634dee8281ec81},
      {"gif-imagetestsuite/243d9798466d64aba0acaa41f980bea6.gif", 0x4634dee8281ec81},
      {"gif-imagetestsuite/2b5bc31d84703bfb9f371925f0e3e57d.gif", 0xff5f9763b3286ddd},
      {"gif-imagetestsuite/55abb3cc464305dd554171c3d44cb61f.gif", 0x356df9685b142dac},
      {"gif-imagetestsuite/5f09a896c191db3fa7ea6bdd5ebe9485.gif", 0xff5f9763b3286ddd},
      {"gif-imagetestsuite/6d939393058de0579fca1bbf10ecff25.gif", 0xd26fbe20b373bf3f},
      {"gif-imagetestsuite/7092f253998c1b6b869707ad7ae92854.gif", 0x4634dee8281ec81},
      {"gif-imagetestsuite/9f8f6046eaf9ffa2d9c5d6db05c5f881.gif", 0x356df9685b142dac},
      {"gif-imagetestsuite/adaf0da1764aafb7039440dbe098569b.gif", 0xf901f34e4d256831},
      {"gif-imagetestsuite/adf6f850b13dff73ebb22862c6ab028b.gif", 0x7b4eb8e74b90c469},
      {"gif-imagetestsuite/bc7af0616c4ae99144c8600e7b39beea.gif", 0xf41cf550ea6d1d36},
      {"gif-imagetestsuite/ce774930ac70449f38a18789c70095b8.gif", 0xb3c78709feba65ef},
      {"gif-imagetestsuite/d5a0175c07418852152ef33a886a5029.gif", 0xaff376baf0b21376},
      {"gif-imagetestsuite/e34116d68f49c7852b362ec72a636df5.gif", 0xaff376baf0b21376},
      {"gif-imagetestsuite/e6aa0c45a13dd7fc94f7b5451bd89bf4.gif", 0xcb1a8716559e5ef2},
      {"gif-imagetestsuite/ea754e040929b7f9c157efc88c4d0eaf.gif", 0x90bc4ce5ef3f05fb},
      {"gif-imagetestsuite/ee6d1133f9264dc6467990e53d0bf104.gif", 0x2a319f13e9aa9b4d},
      {"gif-imagetestsuite/f617c7af7f36296a37ddb419b828099c.gif", 0x9a5ddf8d8d5b2d74},
      {"gif-imagetestsuite/f88b6907ee086c4c8ac4b8c395748c49.gif", 0xde1fae05c023329d},
      {"gif-imagetestsuite/fc3e2b992c559055267e26dc23e484c0.gif", 0x356df9685b142dac},
  };
  // clang-format on
  int seen = 0;
  // The loop goes over the directories and not over the table, so a picture without a pinned
  // digest is reported too. The order of a directory listing is unspecified, which does not matter
  // since each file is looked up by its key.
  for (const char* suite : {"gif-test-suite", "gif-imagetestsuite"}) {
    for (const auto& entry : fs::directory_iterator(testData / suite)) {
      if (entry.path().extension() != ".gif") continue;
      // Built with a plain slash from the suite and file name, so the key is the same whatever the
      // platform's separator and wherever the test data lies.
      const std::string key = std::string(suite) + "/" + entry.path().filename().string();
      const auto found = pinned.find(key);
      const uint64_t digest = digestOf(entry.path().string());
      ++seen;
      // A file missing from the table fails in the same way as one with a different digest. In
      // both cases the message is a row in the format of the table above.
      EXPECT_TRUE(found != pinned.end() && found->second == digest)
          << "      {\"" << key << "\", 0x" << std::hex << digest << "},";
    }
  }
  // The loop catches files without a row; this catches rows without a file. As each file has a
  // different key, equal counts together with no failed lookup mean that both sets agree.
  EXPECT_EQ(seen, int(pinned.size()));
}

// Runs in two stages: every case below stores its digest under a descriptive name, and only at the
// end are all of them compared with the table. One run thus reports all changed cases at once.
TEST_F(GifOutputDigest, UnusualStreams) {
  // Sorted by name as text, which is also the order of the pinned table, so failing rows are
  // printed in the order in which they stand there. That is why "cut at 1047" comes before "cut at
  // 792".
  std::map<std::string, uint64_t> actual;
  // The name is the key, so it has to spell out each parameter that varies. Two cases with one
  // name would leave just the later digest.
  const auto record = [&](const std::string& name, uint64_t digest) { actual[name] = digest; };

  // Every minimum code size, sequential and interlaced, at widths around the row padding and
  // heights around the interlace passes; noise gives short strings, runs give strings longer
  // than a row.
  for (int minimumSize = 2; minimumSize <= 9; ++minimumSize) {
    // Widths 1, 3, 17 and 301 need padding bytes, 16 and 64 need none. A height of 3 leaves the
    // second interlace pass, which starts at row 4, without rows; a height of 9 gives the first
    // pass two, 0 and 8.
    for (const auto& [width, height] : {std::pair{1, 9}, {3, 6}, {16, 5}, {17, 13}, {64, 3}, {301, 33}}) {
      for (const int imagePacked : {0, 0x40}) {
        for (const bool runs : {false, true}) {
          GifSpec spec;
          spec.width = width;
          spec.height = height;
          // The table gets as many entries as there are colours: size 2 gives 0x81, which is four
          // entries. Size 9 stops at 0x87, since a colour table has no more than 256.
          spec.screenPacked = 0x80 | std::min(minimumSize - 1, 7);
          spec.minimumSize = minimumSize;
          spec.imagePacked = imagePacked;
          // At minimum size 9 the pixels still use 256 values, as they are bytes. Codes 256 to 511
          // then count as plain colours but do not occur by themselves in the stream.
          const int colors = 1 << std::min(minimumSize, 8);
          // The seed leaves out the interlace flag, so both layouts carry the same picture and
          // have to give the same digest. In the table, "size 2 16x5 noise" and "size 2 16x5
          // interlaced noise" are equal.
          const unsigned seed = unsigned(minimumSize * 1000 + width + height);
          spec.pixels = runs ? runPixels(width * height, colors, seed) : noisePixels(width * height, colors, seed);
          record("size " + std::to_string(minimumSize) + " " + std::to_string(width) + "x" + std::to_string(height) +
                     (imagePacked ? " interlaced" : "") + (runs ? " runs" : " noise"),
                 digestOf(spec));
        }
      }
    }
  }

  // Streams the writer does not make: random codes, with the table filling and staying full
  // (a deferred clear), clear codes among them, codes not yet defined, and chains that loop.
  GifSpec soup;
  soup.width = 301;
  soup.height = 190;
  soup.screenPacked = 0x87;
  // These pixels are encoded and then thrown away with the built stream. They are still needed in
  // full, because BuildGif reorders width * height of them when the interlace flag is set.
  soup.pixels = Bytes(301 * 190, 0);
  for (const int minimumSize : {2, 5, 8}) {
    // Rates per thousand codes. The pair 0, 0 has no clear after the leading one: at minimum size
    // 8 the table has 4096 - 258 = 3838 free slots, so it is full after 3839 of the 9000 codes and
    // the other 5161 are read with a full table.
    for (const auto& [bad, clears] : {std::pair{0, 0}, {0, 2}, {5, 0}, {60, 3}, {150, 1}}) {
      for (const unsigned seed : {1u, 2u}) {
        soup.minimumSize = minimumSize;
        // Here the two layouts give different digests, unlike the cases above: the codes are the
        // same in both, so their pixels land on different rows.
        for (const int imagePacked : {0, 0x40}) {
          soup.imagePacked = imagePacked;
          // The digest covers whatever picture the reader makes of these codes. No source picture
          // exists to compare with, so the table records behaviour, bad codes included.
          record("random size " + std::to_string(minimumSize) + " bad " + std::to_string(bad) + " clears " +
                     std::to_string(clears) + " seed " + std::to_string(seed) + (imagePacked ? " interlaced" : ""),
                 digestOf(soup, randomCodes(minimumSize, 9000, seed, bad, clears)));
        }
      }
    }
  }

  // Sub-blocks of every size, empty ones among them, and files cut anywhere in the stream.
  GifSpec photo;
  photo.width = 123;
  photo.height = 45;
  photo.screenPacked = 0x87;
  photo.minimumSize = 8;
  photo.pixels = runPixels(123 * 45, 256, 5);
  // Changes the low three bits of every third pixel to break up the long runs: i = 3 flips by 3, i
  // = 6 by 6, while i = 24 flips by 0 and stays. The value remains within a byte, so the 256 entry
  // table still covers it.
  for (std::size_t i = 0; i < photo.pixels.size(); i += 3) photo.pixels[i] = uint8_t(photo.pixels[i] ^ (i & 7));
  // The same stream BuildGif writes for this spec, as the image is not interlaced and uses the
  // default clear and end codes. The cases below alter its packaging and not its codes.
  const Bytes stream = LzwStream(photo.pixels, 8);
  // With size 1 each code byte has its own sub-block, and the digest equals that of the picture
  // cut just before its trailer. The three lists with empty sub-blocks have other digests, so a
  // zero size byte within the data does change what the reader makes of the rest.
  for (const auto& sizes : std::vector<std::vector<int>>{{1}, {0, 7}, {200, 0, 0, 31}, {255, 1, 0}}) {
    std::string name = "blocks";
    for (const int size : sizes) name += " " + std::to_string(size);
    record(name, digestOf(photo, reblocked(stream, sizes)));
  }
  const std::size_t whole = BuildGif(photo).size();
  const std::size_t start = streamStart(photo);
  // From the stream's start at 791, the first cuts keep just the minimum size byte, then the first
  // sub-block's size byte, then one data byte. The cut at 256 lacks one byte of that sub-block,
  // 257 completes it and 258 adds the next size byte. The last three drop a data byte with the
  // terminator and trailer, then terminator and trailer, then the trailer alone.
  for (const std::size_t cut : {start + 1, start + 2, start + 3, start + 40, start + 256, start + 257, start + 258,
                                start + 1000, whole - 3, whole - 2, whole - 1}) {
    // Digests stay equal for the cuts from 792 to 1047 and change at 1048, so the first sub-block
    // adds to the picture only once it is complete. The cuts at 4701 and 4702 match too: a lost
    // terminator or trailer costs no pixels.
    record("cut at " + std::to_string(cut), digestOf(photo, {}, cut));
  }
  // Both this case and the next give the digest of "blocks 1", so neither a missing leading clear
  // nor a missing end code alters the picture.
  record("no leading clear", digestOf(photo, LzwStream(photo.pixels, 8, false)));
  record("no end code", digestOf(photo, LzwStream(photo.pixels, 8, true, false)));
  GifSpec more = photo;
  // The stream still encodes all 45 rows, 5535 pixels, while the header now announces 20 rows,
  // 2460 pixels. The reader has to stop storing when the picture is full.
  more.height = 20;
  record("more pixels than the picture", digestOf(more, stream));
  // Now the header asks for 60 rows and the codes run out after 45, so the digest also covers the
  // 15 rows that no code reaches.
  more.height = 60;
  record("fewer pixels than the picture", digestOf(more, stream));

  // clang-format off
  const std::map<std::string, uint64_t> pinned = {
      {"blocks 0 7", 0xb231bd4f6010103e},
      {"blocks 1", 0x6d3212c4282d7bdb},
      {"blocks 200 0 0 31", 0x2174231d40288cfc},
      {"blocks 255 1 0", 0x3246afe128f2cbee},
      {"cut at 1047", 0xc66a60e27d8a3f9a},
      {"cut at 1048", 0xa98de93e5200c1e0},
      {"cut at 1049", 0xa98de93e5200c1e0},
      {"cut at 1791", 0x89d9b3d4f1cc50bd},
      {"cut at 4700", 0x347530ddc8a2ce2},
      {"cut at 4701", 0x6d3212c4282d7bdb},
      {"cut at 4702", 0x6d3212c4282d7bdb},
      {"cut at 792", 0xc66a60e27d8a3f9a},
      {"cut at 793", 0xc66a60e27d8a3f9a},
      {"cut at 794", 0xc66a60e27d8a3f9a},
      {"cut at 831", 0xc66a60e27d8a3f9a},
      {"fewer pixels than the picture", 0x789346acaae63bca},
      {"more pixels than the picture", 0x33c545402e4695f7},
      {"no end code", 0x6d3212c4282d7bdb},
      {"no leading clear", 0x6d3212c4282d7bdb},
      {"random size 2 bad 0 clears 0 seed 1", 0x2287bf9bb214173f},
      {"random size 2 bad 0 clears 0 seed 1 interlaced", 0xdbc947ec8754733b},
      {"random size 2 bad 0 clears 0 seed 2", 0x42b1097eb4b15637},
      {"random size 2 bad 0 clears 0 seed 2 interlaced", 0xd2fd0a384373fea3},
      {"random size 2 bad 0 clears 2 seed 1", 0x50b509492ebd2827},
      {"random size 2 bad 0 clears 2 seed 1 interlaced", 0xa4b06f199f3caf5f},
      {"random size 2 bad 0 clears 2 seed 2", 0xa78abb90ffecfc78},
      {"random size 2 bad 0 clears 2 seed 2 interlaced", 0x50d0baecdadf39d8},
      {"random size 2 bad 150 clears 1 seed 1", 0x889db81e6fddc66a},
      {"random size 2 bad 150 clears 1 seed 1 interlaced", 0xe484c48f9b5ceb72},
      {"random size 2 bad 150 clears 1 seed 2", 0x440f5b2250ac3758},
      {"random size 2 bad 150 clears 1 seed 2 interlaced", 0x2192ce824bbba418},
      {"random size 2 bad 5 clears 0 seed 1", 0x9fbb3af0c7d0d32e},
      {"random size 2 bad 5 clears 0 seed 1 interlaced", 0xd8ac4890c1a6e982},
      {"random size 2 bad 5 clears 0 seed 2", 0x4e470167bd5be867},
      {"random size 2 bad 5 clears 0 seed 2 interlaced", 0xbc18c5cae7c6fb4f},
      {"random size 2 bad 60 clears 3 seed 1", 0xde555bb631beab5a},
      {"random size 2 bad 60 clears 3 seed 1 interlaced", 0x23eb669329b9f7da},
      {"random size 2 bad 60 clears 3 seed 2", 0x3b40e7e00a0084eb},
      {"random size 2 bad 60 clears 3 seed 2 interlaced", 0xaf098ab7d3f29b0b},
      {"random size 5 bad 0 clears 0 seed 1", 0xcc20fa19062f069},
      {"random size 5 bad 0 clears 0 seed 1 interlaced", 0xf46a6b993dd923f1},
      {"random size 5 bad 0 clears 0 seed 2", 0xdb609e5c85bf53c8},
      {"random size 5 bad 0 clears 0 seed 2 interlaced", 0x9ce5218e6b7653b8},
      {"random size 5 bad 0 clears 2 seed 1", 0x8a3890f11b36263b},
      {"random size 5 bad 0 clears 2 seed 1 interlaced", 0x29583b85341f60cb},
      {"random size 5 bad 0 clears 2 seed 2", 0x3c6d598b9a1e14f8},
      {"random size 5 bad 0 clears 2 seed 2 interlaced", 0xbd81f7eb057fa144},
      {"random size 5 bad 150 clears 1 seed 1", 0xabc93fccdb20ffcc},
      {"random size 5 bad 150 clears 1 seed 1 interlaced", 0x9e2c959bcbebe24},
      {"random size 5 bad 150 clears 1 seed 2", 0xe098e9a976d165b8},
      {"random size 5 bad 150 clears 1 seed 2 interlaced", 0xd49cb9c08e5e0fb0},
      {"random size 5 bad 5 clears 0 seed 1", 0xf12bfc6a6867a12a},
      {"random size 5 bad 5 clears 0 seed 1 interlaced", 0xe6682457c30f884a},
      {"random size 5 bad 5 clears 0 seed 2", 0x6c8ace4b3a8fa018},
      {"random size 5 bad 5 clears 0 seed 2 interlaced", 0x2e74695190cd2650},
      {"random size 5 bad 60 clears 3 seed 1", 0xff3f09dee9fd5477},
      {"random size 5 bad 60 clears 3 seed 1 interlaced", 0xb569d8278e6d732f},
      {"random size 5 bad 60 clears 3 seed 2", 0x36252c98777b6641},
      {"random size 5 bad 60 clears 3 seed 2 interlaced", 0xf8e6d79ac150e4d9},
      {"random size 8 bad 0 clears 0 seed 1", 0x38f12979b9debed4},
      {"random size 8 bad 0 clears 0 seed 1 interlaced", 0x3fd91f3f239786f4},
      {"random size 8 bad 0 clears 0 seed 2", 0xc29662427432d388},
      {"random size 8 bad 0 clears 0 seed 2 interlaced", 0xfae16b86a73736dc},
      {"random size 8 bad 0 clears 2 seed 1", 0x8479288f8871ca41},
      {"random size 8 bad 0 clears 2 seed 1 interlaced", 0x25f149a3349ba481},
      {"random size 8 bad 0 clears 2 seed 2", 0xb45e4e5c5658d53d},
      {"random size 8 bad 0 clears 2 seed 2 interlaced", 0x9a5de3f12a730cb5},
      {"random size 8 bad 150 clears 1 seed 1", 0xfc486a7715304586},
      {"random size 8 bad 150 clears 1 seed 1 interlaced", 0x1fd944407682fa86},
      {"random size 8 bad 150 clears 1 seed 2", 0x444853754c3338a6},
      {"random size 8 bad 150 clears 1 seed 2 interlaced", 0xe54dfb816d2eda9a},
      {"random size 8 bad 5 clears 0 seed 1", 0x143cc9c7132842eb},
      {"random size 8 bad 5 clears 0 seed 1 interlaced", 0x3caadc9d039754bb},
      {"random size 8 bad 5 clears 0 seed 2", 0xcf0af9ea32462ffa},
      {"random size 8 bad 5 clears 0 seed 2 interlaced", 0x8229162e382e594a},
      {"random size 8 bad 60 clears 3 seed 1", 0x153afbb6c85b642e},
      {"random size 8 bad 60 clears 3 seed 1 interlaced", 0xacd5c77ba95d133a},
      {"random size 8 bad 60 clears 3 seed 2", 0x46307457ac3ba24e},
      {"random size 8 bad 60 clears 3 seed 2 interlaced", 0xae349aca06d6064a},
      {"size 2 16x5 interlaced noise", 0x95f8295bbe09090e},
      {"size 2 16x5 interlaced runs", 0xd81604e918aaa53f},
      {"size 2 16x5 noise", 0x95f8295bbe09090e},
      {"size 2 16x5 runs", 0xd81604e918aaa53f},
      {"size 2 17x13 interlaced noise", 0xf598a1c4359a4896},
      {"size 2 17x13 interlaced runs", 0x2702b6a54b6fa296},
      {"size 2 17x13 noise", 0xf598a1c4359a4896},
      {"size 2 17x13 runs", 0x2702b6a54b6fa296},
      {"size 2 1x9 interlaced noise", 0x8f6f8a02855eca3c},
      {"size 2 1x9 interlaced runs", 0x2db42d197195c91e},
      {"size 2 1x9 noise", 0x8f6f8a02855eca3c},
      {"size 2 1x9 runs", 0x2db42d197195c91e},
      {"size 2 301x33 interlaced noise", 0xbb2277d4f533e1d7},
      {"size 2 301x33 interlaced runs", 0x2e80731079885817},
      {"size 2 301x33 noise", 0xbb2277d4f533e1d7},
      {"size 2 301x33 runs", 0x2e80731079885817},
      {"size 2 3x6 interlaced noise", 0x22a4f92ab0c6a3e6},
      {"size 2 3x6 interlaced runs", 0x3249b21e0b87bae5},
      {"size 2 3x6 noise", 0x22a4f92ab0c6a3e6},
      {"size 2 3x6 runs", 0x3249b21e0b87bae5},
      {"size 2 64x3 interlaced noise", 0x289c6409cc47b618},
      {"size 2 64x3 interlaced runs", 0x5deb1e0c10c2a42e},
      {"size 2 64x3 noise", 0x289c6409cc47b618},
      {"size 2 64x3 runs", 0x5deb1e0c10c2a42e},
      {"size 3 16x5 interlaced noise", 0xab9a329862d54b67},
      {"size 3 16x5 interlaced runs", 0xa59d4507def98e01},
      {"size 3 16x5 noise", 0xab9a329862d54b67},
      {"size 3 16x5 runs", 0xa59d4507def98e01},
      {"size 3 17x13 interlaced noise", 0x19c57fb01d2a769f},
      {"size 3 17x13 interlaced runs", 0xf4c5d009c8d4d5ad},
      {"size 3 17x13 noise", 0x19c57fb01d2a769f},
      {"size 3 17x13 runs", 0xf4c5d009c8d4d5ad},
      {"size 3 1x9 interlaced noise", 0xcad093aa818e4338},
      {"size 3 1x9 interlaced runs", 0x1c4c795fdd103a9e},
      {"size 3 1x9 noise", 0xcad093aa818e4338},
      {"size 3 1x9 runs", 0x1c4c795fdd103a9e},
      {"size 3 301x33 interlaced noise", 0xeb2940ff9f5cc1df},
      {"size 3 301x33 interlaced runs", 0x15d0affddba34f3a},
      {"size 3 301x33 noise", 0xeb2940ff9f5cc1df},
      {"size 3 301x33 runs", 0x15d0affddba34f3a},
      {"size 3 3x6 interlaced noise", 0x7785d974dc154480},
      {"size 3 3x6 interlaced runs", 0x4c3ebc2cbd5ee1c9},
      {"size 3 3x6 noise", 0x7785d974dc154480},
      {"size 3 3x6 runs", 0x4c3ebc2cbd5ee1c9},
      {"size 3 64x3 interlaced noise", 0x2b19edd7a8d4b84b},
      {"size 3 64x3 interlaced runs", 0x50ff41579f54da66},
      {"size 3 64x3 noise", 0x2b19edd7a8d4b84b},
      {"size 3 64x3 runs", 0x50ff41579f54da66},
      {"size 4 16x5 interlaced noise", 0xa0c5dae00bf7eb0d},
      {"size 4 16x5 interlaced runs", 0xce4876be97d171bf},
      {"size 4 16x5 noise", 0xa0c5dae00bf7eb0d},
      {"size 4 16x5 runs", 0xce4876be97d171bf},
      {"size 4 17x13 interlaced noise", 0x9acad77309343306},
      {"size 4 17x13 interlaced runs", 0xf38e636f4c0adb02},
      {"size 4 17x13 noise", 0x9acad77309343306},
      {"size 4 17x13 runs", 0xf38e636f4c0adb02},
      {"size 4 1x9 interlaced noise", 0x3d62fd01cdf4cf6c},
      {"size 4 1x9 interlaced runs", 0x18c5eae3f98ac0de},
      {"size 4 1x9 noise", 0x3d62fd01cdf4cf6c},
      {"size 4 1x9 runs", 0x18c5eae3f98ac0de},
      {"size 4 301x33 interlaced noise", 0x54c48c29e38ae03a},
      {"size 4 301x33 interlaced runs", 0x34921de3e8ba7ba0},
      {"size 4 301x33 noise", 0x54c48c29e38ae03a},
      {"size 4 301x33 runs", 0x34921de3e8ba7ba0},
      {"size 4 3x6 interlaced noise", 0x27dae09106291602},
      {"size 4 3x6 interlaced runs", 0xde1412daf81d5009},
      {"size 4 3x6 noise", 0x27dae09106291602},
      {"size 4 3x6 runs", 0xde1412daf81d5009},
      {"size 4 64x3 interlaced noise", 0x784a810f2837da43},
      {"size 4 64x3 interlaced runs", 0xab848abb6dbfe8cd},
      {"size 4 64x3 noise", 0x784a810f2837da43},
      {"size 4 64x3 runs", 0xab848abb6dbfe8cd},
      {"size 5 16x5 interlaced noise", 0xd5ccef6e4ee5cadf},
      {"size 5 16x5 interlaced runs", 0xf0c0168e3a52be21},
      {"size 5 16x5 noise", 0xd5ccef6e4ee5cadf},
      {"size 5 16x5 runs", 0xf0c0168e3a52be21},
      {"size 5 17x13 interlaced noise", 0xc38666e029d062c},
      {"size 5 17x13 interlaced runs", 0x4a5aaebeb8fc7fb5},
      {"size 5 17x13 noise", 0xc38666e029d062c},
      {"size 5 17x13 runs", 0x4a5aaebeb8fc7fb5},
      {"size 5 1x9 interlaced noise", 0xe8c285279f112ffa},
      {"size 5 1x9 interlaced runs", 0xee40073a6449f446},
      {"size 5 1x9 noise", 0xe8c285279f112ffa},
      {"size 5 1x9 runs", 0xee40073a6449f446},
      {"size 5 301x33 interlaced noise", 0x8171eee723e44d88},
      {"size 5 301x33 interlaced runs", 0x9b980b29e6203ff7},
      {"size 5 301x33 noise", 0x8171eee723e44d88},
      {"size 5 301x33 runs", 0x9b980b29e6203ff7},
      {"size 5 3x6 interlaced noise", 0xdf21e8b6cccd7830},
      {"size 5 3x6 interlaced runs", 0xb72606e1976676b8},
      {"size 5 3x6 noise", 0xdf21e8b6cccd7830},
      {"size 5 3x6 runs", 0xb72606e1976676b8},
      {"size 5 64x3 interlaced noise", 0xa5708ed3bed6aece},
      {"size 5 64x3 interlaced runs", 0x4e983e3466b1ad5c},
      {"size 5 64x3 noise", 0xa5708ed3bed6aece},
      {"size 5 64x3 runs", 0x4e983e3466b1ad5c},
      {"size 6 16x5 interlaced noise", 0xf36a14e03e3d8a04},
      {"size 6 16x5 interlaced runs", 0xfdfa379fe8ee7fc6},
      {"size 6 16x5 noise", 0xf36a14e03e3d8a04},
      {"size 6 16x5 runs", 0xfdfa379fe8ee7fc6},
      {"size 6 17x13 interlaced noise", 0x1ddb623963c7d538},
      {"size 6 17x13 interlaced runs", 0xd6f61b678cace02b},
      {"size 6 17x13 noise", 0x1ddb623963c7d538},
      {"size 6 17x13 runs", 0xd6f61b678cace02b},
      {"size 6 1x9 interlaced noise", 0xfc414247615c1bff},
      {"size 6 1x9 interlaced runs", 0x678df908c632874e},
      {"size 6 1x9 noise", 0xfc414247615c1bff},
      {"size 6 1x9 runs", 0x678df908c632874e},
      {"size 6 301x33 interlaced noise", 0xbeb79a95ddef3366},
      {"size 6 301x33 interlaced runs", 0xb52ed2912ce0c6b2},
      {"size 6 301x33 noise", 0xbeb79a95ddef3366},
      {"size 6 301x33 runs", 0xb52ed2912ce0c6b2},
      {"size 6 3x6 interlaced noise", 0xfefbd98e648a1c47},
      {"size 6 3x6 interlaced runs", 0xcc31816fb5a73dd9},
      {"size 6 3x6 noise", 0xfefbd98e648a1c47},
      {"size 6 3x6 runs", 0xcc31816fb5a73dd9},
      {"size 6 64x3 interlaced noise", 0x655fbe531aeef69a},
      {"size 6 64x3 interlaced runs", 0x9d93053bc0044c2d},
      {"size 6 64x3 noise", 0x655fbe531aeef69a},
      {"size 6 64x3 runs", 0x9d93053bc0044c2d},
      {"size 7 16x5 interlaced noise", 0xd0444c931bcc7363},
      {"size 7 16x5 interlaced runs", 0x972632077f7e0370},
      {"size 7 16x5 noise", 0xd0444c931bcc7363},
      {"size 7 16x5 runs", 0x972632077f7e0370},
      {"size 7 17x13 interlaced noise", 0x627dc061c749d72f},
      {"size 7 17x13 interlaced runs", 0xba063fd609dab83},
      {"size 7 17x13 noise", 0x627dc061c749d72f},
      {"size 7 17x13 runs", 0xba063fd609dab83},
      {"size 7 1x9 interlaced noise", 0x673350b7b180ee56},
      {"size 7 1x9 interlaced runs", 0x2a03ade53c8c016},
      {"size 7 1x9 noise", 0x673350b7b180ee56},
      {"size 7 1x9 runs", 0x2a03ade53c8c016},
      {"size 7 301x33 interlaced noise", 0xe3d25527865e9ed0},
      {"size 7 301x33 interlaced runs", 0x2857c40265711c3d},
      {"size 7 301x33 noise", 0xe3d25527865e9ed0},
      {"size 7 301x33 runs", 0x2857c40265711c3d},
      {"size 7 3x6 interlaced noise", 0x7e8b577f082b279a},
      {"size 7 3x6 interlaced runs", 0x8f9e12cd82206b9},
      {"size 7 3x6 noise", 0x7e8b577f082b279a},
      {"size 7 3x6 runs", 0x8f9e12cd82206b9},
      {"size 7 64x3 interlaced noise", 0x134ad31836b2b064},
      {"size 7 64x3 interlaced runs", 0xf3aafd6f93409a4a},
      {"size 7 64x3 noise", 0x134ad31836b2b064},
      {"size 7 64x3 runs", 0xf3aafd6f93409a4a},
      {"size 8 16x5 interlaced noise", 0x83a01a2a72469ed1},
      {"size 8 16x5 interlaced runs", 0x21546630c7bea4e6},
      {"size 8 16x5 noise", 0x83a01a2a72469ed1},
      {"size 8 16x5 runs", 0x21546630c7bea4e6},
      {"size 8 17x13 interlaced noise", 0x9db57ed7e0b8b99c},
      {"size 8 17x13 interlaced runs", 0x284f7a229aaf8a4c},
      {"size 8 17x13 noise", 0x9db57ed7e0b8b99c},
      {"size 8 17x13 runs", 0x284f7a229aaf8a4c},
      {"size 8 1x9 interlaced noise", 0x425fb7b0454a9542},
      {"size 8 1x9 interlaced runs", 0x12f95dc85648c3f5},
      {"size 8 1x9 noise", 0x425fb7b0454a9542},
      {"size 8 1x9 runs", 0x12f95dc85648c3f5},
      {"size 8 301x33 interlaced noise", 0x7184d5e38d706991},
      {"size 8 301x33 interlaced runs", 0x30d0188e36b1b708},
      {"size 8 301x33 noise", 0x7184d5e38d706991},
      {"size 8 301x33 runs", 0x30d0188e36b1b708},
      {"size 8 3x6 interlaced noise", 0x5af22bc64d791fb7},
      {"size 8 3x6 interlaced runs", 0x6b7cb495bb22b22e},
      {"size 8 3x6 noise", 0x5af22bc64d791fb7},
      {"size 8 3x6 runs", 0x6b7cb495bb22b22e},
      {"size 8 64x3 interlaced noise", 0x5ad2c55f931e3ac7},
      {"size 8 64x3 interlaced runs", 0x4587b0ab1a3b646a},
      {"size 8 64x3 noise", 0x5ad2c55f931e3ac7},
      {"size 8 64x3 runs", 0x4587b0ab1a3b646a},
      {"size 9 16x5 interlaced noise", 0x65f1cfbaaecbbfc5},
      {"size 9 16x5 interlaced runs", 0xfbe31b551f67ea15},
      {"size 9 16x5 noise", 0x65f1cfbaaecbbfc5},
      {"size 9 16x5 runs", 0xfbe31b551f67ea15},
      {"size 9 17x13 interlaced noise", 0x14707738eabd2daa},
      {"size 9 17x13 interlaced runs", 0x9f68dfc3bb23adf0},
      {"size 9 17x13 noise", 0x14707738eabd2daa},
      {"size 9 17x13 runs", 0x9f68dfc3bb23adf0},
      {"size 9 1x9 interlaced noise", 0xb3f7c2e33eb7e791},
      {"size 9 1x9 interlaced runs", 0x6f45db6abfe8b52d},
      {"size 9 1x9 noise", 0xb3f7c2e33eb7e791},
      {"size 9 1x9 runs", 0x6f45db6abfe8b52d},
      {"size 9 301x33 interlaced noise", 0x63ce74bc53eabe19},
      {"size 9 301x33 interlaced runs", 0x16b33e01ab8139cd},
      {"size 9 301x33 noise", 0x63ce74bc53eabe19},
      {"size 9 301x33 runs", 0x16b33e01ab8139cd},
      {"size 9 3x6 interlaced noise", 0xa3ec5470a7806995},
      {"size 9 3x6 interlaced runs", 0x7e30a7feab8039ee},
      {"size 9 3x6 noise", 0xa3ec5470a7806995},
      {"size 9 3x6 runs", 0x7e30a7feab8039ee},
      {"size 9 64x3 interlaced noise", 0x10ba8f2e2f1a858b},
      {"size 9 64x3 interlaced runs", 0xb7bb880d5c7b4e1c},
      {"size 9 64x3 noise", 0x10ba8f2e2f1a858b},
      {"size 9 64x3 runs", 0xb7bb880d5c7b4e1c},
  };
  // clang-format on
  for (const auto& [name, digest] : actual) {
    // A case without a row fails like a changed one and prints the row to add, so a new case can
    // be pinned from its first run.
    const auto found = pinned.find(name);
    EXPECT_TRUE(found != pinned.end() && found->second == digest)
        << "      {\"" << name << "\", 0x" << std::hex << digest << "},";
  }
  // Catches rows whose case no longer runs, which the loop cannot see. The cases number 8 * 6 * 2
  // * 2 = 192 for the sizes, 3 * 5 * 2 * 2 = 60 random ones, 4 block layouts, 11 cuts and 4 single
  // ones, 271 in all.
  EXPECT_EQ(actual.size(), pinned.size());
}
