/*
 * Opens preview windows on small generated pictures and checks how their size is chosen, corrected
 * and remembered. A window opens at the remembered size, or at one derived from its picture when
 * savedSize is zero, and its first paint then snaps it to the picture's proportions. The outer
 * size is left in savedSize for the next preview, so tests that need a fresh start set it back to
 * zero. The expected numbers hold only for the 800 x 800 offscreen screen that SetUp() insists on.
 */
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <fstream>

#include "ShowFixture.h"
#include "support/MediaLog.h"
#include "windows/PreviewWindow.h"

namespace {

// The offscreen platform's frame: 2 pixels on each side.
constexpr int kFrame = 4;

class PreviewWindowTest : public ShowFixture {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    savedSize = {0, 0};
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    ASSERT_EQ(screen, QRect(0, 0, 800, 800)) << "the sizes below are those of the offscreen screen";
    // The frame of a window still to be shown is the last one seen: make it seen.
    TPreviewWindow* first = open(bitmap("first.bmp", 8, 8));
    ASSERT_NE(first, nullptr);
    const RECT outer = first->GetWindowRect();
    ASSERT_EQ(outer.width() - first->GetClientRect().width(), kFrame);
    first->CloseWindow();
    settle();
    // The window just closed left its own size here, which the first preview of the test would
    // otherwise take over.
    savedSize = {0, 0};
  }
  void TearDown() override {
    // A test may end with its preview still open. It is closed and its events are handled before
    // the base fixture is taken down.
    if (slot) slot->CloseWindow();
    settle();
    ShowFixture::TearDown();
  }

  // Saves a picture of one flat colour in the test's home directory. The ending of the name picks
  // the format: JPEG for .jpg, BMP for everything else.
  std::string bitmap(const std::string& name, int width, int height, uint32_t rgb = kGreen) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(rgb));
    const std::string path = (home.path() / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), name.ends_with(".jpg") ? "JPG" : "BMP"));
    return path;
  }

  // Returns null if the window could not be created, and deletes the object in that case.
  // Otherwise slot points at the window until it closes and empties the slot itself, so the
  // pointer must not be used after that.
  TPreviewWindow* open(const std::string& path) {
    auto* window = new TPreviewWindow(nullptr, media.media, path, path, &slot, savedSize);
    slot = window->Create() ? window : nullptr;
    if (!slot) delete window;
    return static_cast<TPreviewWindow*>(slot);
  }

  static SIZE clientOf(const TWindow& window) {
    const RECT client = window.GetClientRect();
    return {client.width(), client.height()};
  }

  MediaLog media;
  TWindow* slot = nullptr;
  SIZE savedSize{0, 0};
};

TEST_F(PreviewWindowTest, OpensAtItsCornerOneRowTallerThenPaintsThePictureToItsSize) {
  TPreviewWindow* preview = open(bitmap("small.bmp", 320, 200));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->host()->objectName(), "PreviewWindow");
  EXPECT_EQ(preview->GetWindowRect().left, 30);
  EXPECT_EQ(preview->GetWindowRect().top, 40);
  // Checked before settle(), while no paint has run yet and the extra row is still there.
  EXPECT_EQ(clientOf(*preview), (SIZE{320, 201}));
  settle();
  EXPECT_EQ(clientOf(*preview), (SIZE{320, 200})) << "the first paint snaps to the picture";
  EXPECT_EQ(preview->surface().pixel(160, 100) & 0xFFFFFF, kGreen);
  // With the frame this makes 324 x 204.
  EXPECT_EQ(savedSize, (SIZE{320 + kFrame, 200 + kFrame})) << "the outer size";
}

TEST_F(PreviewWindowTest, APictureLargerThanTheScreenShrinksInProportion) {
  // The window starts at 30, 40 and may reach 780 in both directions on the 800 pixel screen. That
  // leaves 750 for the outer width, or 746 inside the frame, and 740 for the outer height, or 736
  // inside. So 1000 x 300 becomes 746 wide and 300 * 746 / 1000 = 223 high, fractions dropped.
  struct Case {
    int width, height;
    SIZE client;
    int right, bottom;  // of the outer rectangle
  };
  // 1000 x 300 shrinks once and ends 20 pixels before the right edge; 1200 x 1600 shrinks for
  // the width, then again for the height, and ends 20 pixels above the bottom.
  // A JPEG is decoded no smaller than the screen needs, so its window is sized as a full decode's.
  for (const Case& c : {Case{1000, 300, {746, 223}, 780, 267}, Case{1200, 1600, {552, 736}, 586, 780},
                        Case{300, 2000, {110, 735}, 144, 779}, Case{1400, 200, {746, 106}, 780, 150}}) {
    // Otherwise each case would open at the size the one before it left behind.
    savedSize = {0, 0};
    TPreviewWindow* preview = open(bitmap(c.width == 1400 ? "wide.jpg" : "big.bmp", c.width, c.height));
    ASSERT_NE(preview, nullptr);
    settle();
    EXPECT_EQ(clientOf(*preview), c.client) << c.width << " x " << c.height;
    EXPECT_EQ(preview->GetWindowRect().right, c.right) << c.width << " x " << c.height;
    EXPECT_EQ(preview->GetWindowRect().bottom, c.bottom) << c.width << " x " << c.height;
    preview->CloseWindow();
    settle();
    EXPECT_EQ(slot, nullptr) << "the window empties its slot";
  }
}

TEST_F(PreviewWindowTest, AnyShapeSnapsBackToThePicturesProportions) {
  TPreviewWindow* preview = open(bitmap("small.bmp", 320, 200, kRed));
  ASSERT_NE(preview, nullptr);
  settle();
  // The picture's ratio is 320 / 200 = 1.6. At 500 x 200 the height gives 200 * 1.6 = 320 for the
  // width, and at 400 x 600 the width gives 400 / 1.6 = 250 for the height.
  preview->host()->resize(500, 200);
  settle();
  EXPECT_EQ(clientOf(*preview), (SIZE{320, 200})) << "too wide: the height stays";
  preview->host()->resize(400, 600);
  settle();
  EXPECT_EQ(clientOf(*preview), (SIZE{400, 250})) << "too tall: the width stays";
  EXPECT_EQ(preview->surface().pixel(399, 249) & 0xFFFFFF, kRed) << "the picture fills the corrected area";
  // 500 / 1.6 is 312.5, cut to 312. Going back from that height gives a width of 499.2, so a check
  // without tolerance would go on shrinking the window.
  preview->host()->resize(500, 313);
  settle();
  EXPECT_EQ(clientOf(*preview), (SIZE{500, 312})) << "one snap, not one pixel less at every paint";
  preview->host()->resize(640, 400);
  settle();
  EXPECT_EQ(clientOf(*preview), (SIZE{640, 400})) << "the same proportions stay as they are";

  preview->CloseWindow();
  settle();
  TPreviewWindow* second = open(bitmap("other.bmp", 50, 50));
  ASSERT_NE(second, nullptr);
  // Checked before any paint, since the first one would snap the window to this square picture.
  EXPECT_EQ(clientOf(*second), (SIZE{640, 400})) << "a new preview opens with the last one's size";
}

TEST_F(PreviewWindowTest, AFileThatIsNoPictureClosesTheWindowAtOnce) {
  std::ofstream(home.path() / "notes.txt") << "text";
  std::ofstream(home.path() / "broken.bmp") << "BMnot really";
  for (const std::string name : {"notes.txt", "broken.bmp"}) {
    const std::size_t before = boxes.size();
    // The returned pointer is ignored because the window may already be gone. Only slot tells
    // whether one is still open.
    open((home.path() / name).string());
    settle();
    EXPECT_EQ(slot, nullptr) << name;
    if (name == "notes.txt") {
      EXPECT_EQ(boxes.size(), before) << "nothing to say about a sound";
    }
  }
  // Drops any boxes from the loop above, so that the count below is for the missing file alone.
  boxes.clear();
  const std::string gone = (home.path() / "gone.bmp").string();
  open(gone);
  settle();
  EXPECT_EQ(slot, nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(
      boxes[0].text,
      "File " + gone + " does not exist.\n\n You must either make the file available or remove it from the library.");
  EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
}

}  // namespace
