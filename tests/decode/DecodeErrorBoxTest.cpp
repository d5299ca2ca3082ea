#include <gtest/gtest.h>

#include <string>

#include "DecodeFixture.h"
#include "decode/DecodeErrorBox.h"
#include "platform/system/MessageBox.h"

using DecodeErrorBox = DecodeTest;

// The boxes a fault shows depend on its reader; the readers' own tests meet each through a
// file. Here: what every reader leaves unshown, and the memory boxes the format libraries'
// readers share with the JPEG reader, which no file provokes.
TEST_F(DecodeErrorBox, EachReadersFaultShowsItsBoxOrNothing) {
  const PictureKind everyReader[] = {PictureKind::Bitmap, PictureKind::Gif,  PictureKind::Jpeg, PictureKind::Png,
                                     PictureKind::Webp,   PictureKind::Heif, PictureKind::Tiff, PictureKind::Jxl};
  for (const PictureKind reader : everyReader)
    for (const DecodeFault fault : {DecodeFault::StoppedByInput, DecodeFault::TooLarge, DecodeFault::LibraryMissing}) {
      SCOPED_TRACE(testing::Message() << "reader " << int(reader) << " fault " << int(fault));
      ShowDecodeError({reader, fault}, "picture");
      EXPECT_TRUE(boxes.empty());
    }
  for (const PictureKind reader :
       {PictureKind::Png, PictureKind::Webp, PictureKind::Heif, PictureKind::Tiff, PictureKind::Jxl}) {
    SCOPED_TRACE(int(reader));
    boxes.clear();
    ShowDecodeError({reader, DecodeFault::CannotOpen}, "picture");
    ShowDecodeError({reader, DecodeFault::Unreadable}, "picture");
    EXPECT_TRUE(boxes.empty());
    ShowDecodeError({reader, DecodeFault::NoMemory}, "picture");
    ShowDecodeError({reader, DecodeFault::NoLock}, "picture");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "NOT ENOUGH MEMORY TO RUN LUMAVIST");
    EXPECT_EQ(boxes[1].text, "ERROR LOCKING MEMORY");
    for (const auto& box : boxes) {
      EXPECT_EQ(box.caption, "LUMAVIST ERROR");
      EXPECT_EQ(box.flags, MB_SYSTEMMODAL | MB_ICONINFORMATION);
    }
  }
}
