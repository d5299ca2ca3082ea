/*
 * Drives the BMP reader and writer with files built byte by byte, with wrong sizes, and with the
 * pictures of a suite on disk. The helpers build a packed DIB, which is header, colour table and
 * pixel rows in one block, and put the 14-byte file header in front of it. Reader tests compare
 * that block or the error box; writer tests read the written file back and compare blocks, header
 * fields or drawn pixels. The last test kills a child process during its writes and looks at what
 * it left.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "DecodeFixture.h"
#include "decode/BitmapFile.h"
#include "support/BmpSuite.h"

namespace {

// The size is passed in and not worked out, so that a case can claim more or fewer bytes than
// really follow. Type, size, reserved field and offset make 2 + 4 + 4 + 4 = 14 bytes.
Bytes fileHeader(uint32_t bfSize, const char* type = "BM") {
  Bytes out{uint8_t(type[0]), uint8_t(type[1])};
  put32(out, bfSize);
  put32(out, 0);    // reserved
  put32(out, 999);  // bfOffBits, never consulted
  return out;
}

// An information-header DIB: header, `colors` grey entries, rows filled with a pattern.
Bytes infoDib(int width, int height, int bitCount, uint32_t clrUsed, int colors) {
  Bytes out;
  putInfoHeader(out, width, height, uint16_t(bitCount), 0, 0, clrUsed);  // biSizeImage is the writer's
  // Puts the index into blue, green and red alike and leaves the fourth byte 0: entry 2 is stored
  // as 2, 2, 2, 0.
  for (int i = 0; i < colors; ++i) put32(out, uint32_t(i * 0x010101));
  // Rows are padded to whole 32-bit words. Five pixels of 24 bits are 120 bits, which take 4
  // words, so the row has 16 bytes instead of 15.
  const std::size_t stride = ((std::size_t(width) * bitCount + 31) / 32) * 4;
  // Neighbouring bytes differ, so a block that was copied a few bytes out of place does not
  // compare equal.
  for (std::size_t i = 0; i < stride * height; ++i) out.push_back(uint8_t(i * 7 + 1));
  return out;
}

Bytes bmpFile(const Bytes& dib) {
  // The size field of a BMP counts the file header too, hence the 14 on top of the block.
  Bytes out = fileHeader(uint32_t(dib.size() + 14));
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

Bytes blockBytes(const PackedDib& dib) {
  // The lock is held until the bytes have been copied; the copy can then be compared without it.
  const auto lock = dib.lock();
  return Bytes(lock.data(), lock.data() + lock.size());
}

PackedDib packed(const Bytes& source) {
  PackedDib dib = PackedDib::Allocate(int64_t(source.size()));
  // The lock is a temporary that lasts to the end of this statement, just long enough for the
  // copy.
  std::memcpy(dib.lock().data(), source.data(), source.size());
  return dib;
}

}  // namespace

using BitmapFile = DecodeTest;

// The size field less 14 is the size of the block. With 14 the block is empty and fails at the
// lock, with 13 it would be less than nothing and fails at the allocation. A block of MaxSize is
// still allocated and fails for want of bytes, while one byte more is refused at once.
TEST_F(BitmapFile, EachFailureHasItsOwnMessageAndGivesNoPicture) {
  Bytes shortBody = bmpFile(infoDib(4, 4, 24, 0, 0));
  // One byte fewer than the header states, the smallest shortage there can be.
  shortBody.resize(shortBody.size() - 1);
  const struct {
    const char* name;
    Bytes file;
    const char* message;
  } cases[] = {
      {"short header", Bytes{'B', 'M', 1, 2, 3}, "ERROR READING BITMAPFILEHEADER"},
      {"wrong type", fileHeader(54, "MB"), "ERROR READING BITMAPFILEHEADER"},
      {"size below 14", fileHeader(13), "UNABLE TO ALLOCATE MEMORY FOR PACKED DIB"},
      {"size with the sign bit", fileHeader(0x80000010), "UNABLE TO ALLOCATE MEMORY FOR PACKED DIB"},
      {"size exactly 14", fileHeader(14), "ERROR LOCKING PACKED DIB MEMORY"},
      {"body shorter than bfSize", shortBody, "ERROR READING BMP FILE"},
      {"bfSize of the largest block in a file of 14 bytes", fileHeader(uint32_t(PackedDib::MaxSize) + 14),
       "ERROR READING BMP FILE"},
      {"bfSize past the largest block", fileHeader(uint32_t(PackedDib::MaxSize) + 15),
       "UNABLE TO ALLOCATE MEMORY FOR PACKED DIB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list gathers boxes from case to case. Emptied here, its size of 1 below means exactly
    // one box for this failure.
    boxes.clear();
    const std::string file = writeFile("case.bmp", c.file);
    EXPECT_FALSE(AsShown(ReadBitmapFile(file), file));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "LUMAVIST ERROR");
    EXPECT_EQ(boxes[0].flags, MB_SYSTEMMODAL | MB_ICONHAND);
  }
  boxes.clear();
  EXPECT_FALSE(AsShown(ReadBitmapFile(path("missing.bmp")), path("missing.bmp")));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "UNABLE TO OPEN BITMAP FILE");
}

TEST_F(BitmapFile, BodyIsCopiedUnexaminedAndOnlyUpToBfSize) {
  const struct {
    const char* name;
    Bytes dib;
    uint16_t colors;
    // Counted from the start of the block, not of the file. An information header of 40 bytes with
    // 16 entries of 4 gives 104; a core header has 12 bytes and entries of 3, which gives 60.
    std::size_t bitsOffset;
  } cases[] = {
      {"8-bit with 16 colours used", infoDib(5, 3, 8, 16, 16), 16, 40 + 64},
      {"24-bit", infoDib(5, 3, 24, 0, 0), 0, 40},
      {"core header",
       [] {
         Bytes core;
         put32(core, 12);
         put16(core, 3);  // bcWidth
         put16(core, 2);  // bcHeight
         put16(core, 1);
         put16(core, 4);  // 16 triples follow
         // The 48 bytes of the triples, then two rows of three 4-bit pixels, 12 bits each, padded
         // to 4 bytes.
         for (int i = 0; i < 16 * 3 + 4 * 2; ++i) core.push_back(uint8_t(i));
         return core;
       }(),
       16, 12 + 48},
      {"larger than 64 KB", infoDib(300, 100, 24, 0, 0), 0, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = bmpFile(c.dib);
    file.insert(file.end(), {0xEE, 0xEE, 0xEE});  // trailing bytes are ignored
    const PackedDib dib = ReadBitmapFile(writeFile("case.bmp", file)).takePicture();
    ASSERT_TRUE(dib);
    EXPECT_EQ(blockBytes(dib), c.dib);
    const auto lock = dib.lock();
    EXPECT_EQ(DibColorCount(lock.data()), c.colors);
    EXPECT_EQ(std::size_t(DibBits(lock.data()) - lock.data()), c.bitsOffset);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(BitmapFile, WriterPadsRowsAndRoundTripsThroughTheReader) {
  constexpr int width = 1023, height = 30;
  Bytes source = infoDib(width, height, 24, 0, 0);
  PackedDib dib = PackedDib::Allocate(int64_t(source.size()));
  std::memcpy(dib.lock().data(), source.data(), source.size());

  ASSERT_TRUE(WriteBitmapFile(dib, path("out.bmp")));
  const Bytes file = readFile(path("out.bmp"));
  // A row of 1023 pixels has 3069 bytes, padded to 3072. The width was chosen to need padding, so
  // unpadded rows would give a smaller file.
  const uint32_t imageSize = 3072 * height;
  ASSERT_EQ(file.size(), 14 + 40 + imageSize);
  Bytes expectedHeader{'B', 'M'};
  put32(expectedHeader, 14 + 40 + imageSize);
  put32(expectedHeader, 0);
  put32(expectedHeader, 14 + 40);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), expectedHeader);
  // The block was built with 0 in this field. The writer fills it in the caller's own block as
  // well as in the file, and the comparison of both blocks below relies on that.
  EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(dib.lock().data()).biSizeImage, imageSize);
  EXPECT_EQ(ReadStruct<BITMAPINFOHEADER>(&file[14]).biSizeImage, imageSize);

  const PackedDib back = AsShown(ReadBitmapFile(path("out.bmp")), path("out.bmp"));
  EXPECT_EQ(blockBytes(back), blockBytes(dib));

  // The colour table is written with the header.
  Bytes paletted = infoDib(13, 2, 8, 0, 256);
  PackedDib eight = PackedDib::Allocate(int64_t(paletted.size()));
  std::memcpy(eight.lock().data(), paletted.data(), paletted.size());
  ASSERT_TRUE(WriteBitmapFile(eight, path("eight.bmp")));
  EXPECT_EQ(blockBytes(AsShown(ReadBitmapFile(path("eight.bmp")), path("eight.bmp"))), blockBytes(eight));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(BitmapFile, WriterKeepsTheColourMasksOfABitFieldPictureBeforeItsPixels) {
  Bytes source = infoDib(5, 3, 16, 0, 0);
  // Byte 16 is the lowest byte of biCompression in the information header; infoDib left the other
  // three at 0.
  source[16] = DIB_BI_BITFIELDS;
  Bytes masks;
  for (const uint32_t mask : {0xF800u, 0x07E0u, 0x001Fu}) put32(masks, mask);
  // The three masks go directly behind the 40-byte header, so the pixels begin at 40 + 12 = 52.
  source.insert(source.begin() + 40, masks.begin(), masks.end());
  PackedDib dib = PackedDib::Allocate(int64_t(source.size()));
  std::memcpy(dib.lock().data(), source.data(), source.size());

  ASSERT_TRUE(WriteBitmapFile(dib, path("masks.bmp")));
  const Bytes file = readFile(path("masks.bmp"));
  // Five pixels of 2 bytes are 10 bytes, padded to 12, in three rows.
  const uint32_t imageSize = 12 * 3;
  ASSERT_EQ(file.size(), 14 + 52 + imageSize) << "the last row is written whole";
  Bytes expectedHeader{'B', 'M'};
  put32(expectedHeader, 14 + 52 + imageSize);
  put32(expectedHeader, 0);
  put32(expectedHeader, 14 + 52);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), expectedHeader) << "the pixels start behind the masks";
  EXPECT_EQ(blockBytes(AsShown(ReadBitmapFile(path("masks.bmp")), path("masks.bmp"))), blockBytes(dib));
}

TEST_F(BitmapFile, WriterNeverReadsPastABlockThatLacksItsRows) {
  Bytes source = infoDib(16, 16, 24, 0, 0);
  // The header still promises 16 full rows, but the last one now lacks its final byte.
  source.resize(source.size() - 1);
  PackedDib dib = PackedDib::Allocate(int64_t(source.size()));
  std::memcpy(dib.lock().data(), source.data(), source.size());
  EXPECT_FALSE(WriteBitmapFile(dib, path("out.bmp")));
  PackedDib none;
  EXPECT_FALSE(WriteBitmapFile(none, path("out.bmp")));
  // Neither of the two refused writes may leave picture bytes under this name.
  EXPECT_TRUE(readFile(path("out.bmp")).empty());
}

// Every picture of the suite that the reader reads and the raster draws is written as a file with an
// information header whose sizes agree with the file, and which draws the same again: run-length encoded
// pictures keep their whole code stream, core-header ones become information-header ones.
TEST_F(BitmapFile, WriterWritesEveryDrawnPictureOfTheSuiteAsAValidFileThatDrawsTheSame) {
  if (!std::filesystem::exists(BmpSuite)) GTEST_SKIP() << "no " << BmpSuite;
  int written = 0;
  for (const char* folder : {"g", "q"})
    for (const auto& entry : std::filesystem::directory_iterator(BmpSuite / folder)) {
      SCOPED_TRACE(entry.path().string());
      PackedDib dib = AsShown(ReadBitmapFile(entry.path().string()), entry.path().string());
      // Taken before the write, because the writer may fill in fields of this very block.
      const std::vector<uint32_t> drawn = DrawnPixels(dib);
      // A picture that gives no pixels has nothing to compare and is passed over. The count
      // checked after the loops keeps the test from succeeding with nearly everything passed over.
      if (drawn.empty()) continue;
      ASSERT_TRUE(WriteBitmapFile(dib, path("out.bmp")));
      ++written;

      const Bytes file = readFile(path("out.bmp"));
      ASSERT_GE(file.size(), 14u + 40u);
      // In the file header the size stands at offset 2 and the start of the pixels at offset 10.
      const uint32_t bfSize = ReadStruct<uint32_t>(&file[2]), bfOffBits = ReadStruct<uint32_t>(&file[10]);
      const auto header = ReadStruct<BITMAPINFOHEADER>(&file[14]);
      EXPECT_EQ(bfSize, file.size());
      EXPECT_GE(header.biSize, 40u);
      EXPECT_EQ(header.biSizeImage, file.size() - bfOffBits);
      const PackedDib back = AsShown(ReadBitmapFile(path("out.bmp")), path("out.bmp"));
      const auto backLock = back.lock();
      ASSERT_TRUE(backLock);
      // bitsOffset is counted within the block, so the 14 bytes of the file header are added to
      // get a position in the file.
      EXPECT_EQ(bfOffBits, 14 + ReadDibGeometry(backLock.bytes())->bitsOffset);
      EXPECT_EQ(DrawnPixels(back), drawn);
    }
  EXPECT_GT(written, 40) << "most of the suite is drawn";
}

// A screen saver ended by a second signal may be writing its wallpaper: the file must then be the
// old picture or the new one. Real processes, killed at random moments of their writes.
TEST_F(BitmapFile, AWriterKilledAtAnyMomentLeavesTheOldPictureOrTheNewAndADeviceIsWrittenInto) {
  PackedDib small = packed(infoDib(64, 64, 24, 0, 0)), large = packed(infoDib(1500, 1000, 24, 0, 0));
  const std::string file = path("wallpaper.bmp");
  ASSERT_TRUE(WriteBitmapFile(small, file));
  const Bytes oldFile = readFile(file);
  ASSERT_TRUE(WriteBitmapFile(large, path("new.bmp")));
  const Bytes newFile = readFile(path("new.bmp"));
  // The fixed seed makes the sequence of delays the same in each run, though where in a write the
  // kill falls still depends on the machine.
  std::mt19937 chance(25);
  std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // The last kill may have left either picture, so each round starts from the small one again.
    ASSERT_TRUE(WriteBitmapFile(small, file));
    const pid_t child = fork();
    if (child == 0) {
      // The child stays in this loop until it is killed, so it never goes on into the parent's
      // checks. Writing the two pictures in turn keeps a write under way for most of the delay.
      for (;;) {
        WriteBitmapFile(large, file);
        WriteBitmapFile(small, file);
      }
    }
    ASSERT_GT(child, 0);
    usleep(useconds_t(delayMicroseconds(chance)));
    kill(child, SIGKILL);
    // Once the child has been waited for, no write of its own can change the file while it is
    // read.
    waitpid(child, nullptr, 0);
    const Bytes left = readFile(file);
    EXPECT_TRUE(left == oldFile || left == newFile) << left.size() << " bytes";
  }

  // A link stays a link to the replaced file; a device is written into, never replaced.
  std::filesystem::create_symlink(file, path("link.bmp"));
  ASSERT_TRUE(WriteBitmapFile(large, path("link.bmp")));
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.bmp")));
  EXPECT_EQ(readFile(file), newFile);
  ASSERT_TRUE(WriteBitmapFile(small, "/dev/null"));
  struct stat device {};
  ASSERT_EQ(stat("/dev/null", &device), 0);
  // A writer that moved a finished file over the name would have left a regular file here instead
  // of the character device.
  EXPECT_TRUE(S_ISCHR(device.st_mode));
  EXPECT_TRUE(boxes.empty());
}
