/*
 * Checks fonts, text colours and text output by drawing on small canvases and examining the pixels
 * that result. Measured extents supply the cell in which the glyphs must lie, so measuring and
 * drawing are tested against each other. The last test sends the same kind of calls through a
 * recording context and compares its log.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <set>

#include "Canvas.h"
#include "platform/gdi/RecordingDC.h"

namespace {

std::unique_ptr<Font> serif(int height, int weight) {
  return CreateFont(height, 0, 0, 0, weight, false, false, false, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FF_ROMAN | DEFAULT_PITCH, "");
}

}  // namespace

// A colour value holds red in its lowest byte, whereas bitmap pixels hold it in the highest of
// three: RGB(255, 0, 0) is 0x0000FF as a value and 0xFF0000 as a pixel.
TEST(Colors, AreWrittenRedFirstAndStoredBlueHigh) {
  EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
  EXPECT_EQ(GetRValue(RGB(220, 0, 190)), 220);
  EXPECT_EQ(GetBValue(RGB(220, 0, 190)), 190);
}

TEST(Font, IsTheSerifFaceAtTheAskedCellHeight) {
  for (int height : {12, 20, 48, 108, 1500}) {
    auto font = serif(height, FW_HEAVY);
    EXPECT_EQ(QFontInfo(font->qfont()).family(), "DejaVu Serif");
    Canvas canvas(10, 10);
    SelectObject(canvas.dc, *font);
    const SIZE extent = GetTextExtent(canvas.dc, "BEACH.JPG");
    EXPECT_EQ(extent.cy, height);
    EXPECT_GT(extent.cx, height * 3) << "nine characters are wider than three cells";
  }
  auto small = serif(-20, FW_NORMAL);
  EXPECT_GT(small->cellHeight(), 20) << "a negative height leaves out the internal leading";
}

TEST(TextOut, DrawsOnlyTextColouredPixelsInsideTheCellWhenTransparent) {
  Canvas canvas(400, 80);
  auto font = serif(48, FW_HEAVY);
  SelectObject(canvas.dc, *font);
  // The call returns the previous mode, which shows that a new context starts out opaque.
  EXPECT_EQ(SetBkMode(canvas.dc, TRANSPARENT), OPAQUE);
  SetTextColor(canvas.dc, RGB(0, 0, 190));
  ASSERT_TRUE(TextOut(canvas.dc, 10, 20, "Beach.jpg"));
  const SIZE extent = GetTextExtent(canvas.dc, "Beach.jpg");
  const auto ink = canvas.ink();
  ASSERT_GT(ink.size(), 500u);
  int bottom = 0;
  for (auto [x, y] : ink) {
    // 190 is 0xBE, and blue is the low byte of a pixel.
    ASSERT_EQ(canvas.bitmap.pixel(x, y), 0x0000BEu) << "no smoothing: every pixel is the text colour";
    EXPECT_GE(y, 20);
    EXPECT_LT(y, 20 + extent.cy);
    // Glyphs may overhang the measured width a little, so four pixels are allowed on either side;
    // the height has no such slack.
    EXPECT_GE(x, 10 - 4);
    EXPECT_LT(x, 10 + extent.cx + 4);
    bottom = std::max(bottom, y);
  }
  // With a cell of 48 the limit is 20 + 32 = 52.
  EXPECT_GT(bottom, 20 + extent.cy * 2 / 3) << "the descender of j and p reaches into the lower part of the cell";
}

TEST(TextOut, HonoursTheWeight) {
  Canvas light(300, 40), heavy(300, 40);
  auto normal = serif(30, FW_NORMAL), black = serif(30, FW_HEAVY);
  SelectObject(light.dc, *normal);
  SelectObject(heavy.dc, *black);
  // Same text, height and mode, so only the weight can account for the difference in ink.
  for (Canvas* c : {&light, &heavy}) {
    SetBkMode(c->dc, TRANSPARENT);
    TextOut(c->dc, 0, 0, "MOUNTAINS");
  }
  EXPECT_GT(heavy.ink().size(), light.ink().size() * 5 / 4);
}

TEST(TextOut, ClipsAtTheBitmapsEdgesWithoutMovingTheText) {
  auto font = serif(40, FW_BOLD);
  Canvas whole(600, 100);
  SelectObject(whole.dc, *font);
  SetBkMode(whole.dc, TRANSPARENT);
  TextOut(whole.dc, 100, 30, "A caption wider than its area");
  Canvas part(120, 30);  // shows (160, 45) to (280, 75) of the whole canvas
  SelectObject(part.dc, *font);
  SetBkMode(part.dc, TRANSPARENT);
  // The part begins at (160, 45), so the text position (100, 30) becomes (-60, -15).
  TextOut(part.dc, -60, -15, "A caption wider than its area");
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x)
      ASSERT_EQ(part.bitmap.pixel(x, y), whole.bitmap.pixel(x + 160, y + 45)) << x << "," << y;
  // Without this, two blank areas would pass the comparison above.
  EXPECT_FALSE(part.ink().empty());
  TextOut(part.dc, -100000, 100000, "far away");  // nothing to draw, nothing to allocate
}

TEST(TextOut, FillsTheCellWithTheBackgroundWhenOpaque) {
  Canvas canvas(200, 40);
  auto font = serif(20, FW_NORMAL);
  SelectObject(canvas.dc, *font);
  SetBkColor(canvas.dc, RGB(255, 255, 0));
  SetTextColor(canvas.dc, RGB(255, 0, 0));
  TextOut(canvas.dc, 5, 5, "IMG_0001.JPG");
  const SIZE extent = GetTextExtent(canvas.dc, "IMG_0001.JPG");
  std::set<uint32_t> colours;
  for (int y = 5; y < 5 + extent.cy; ++y)
    for (int x = 5; x < 5 + extent.cx; ++x) colours.insert(canvas.bitmap.pixel(x, y));
  // Exactly two colours means that the cell is filled completely, with no paper showing through
  // and no blended edges.
  EXPECT_EQ(colours, (std::set<uint32_t>{0xFFFF00, 0xFF0000}));
  // The pixels just left of and just below the cell stay untouched.
  EXPECT_EQ(canvas.bitmap.pixel(4, 5), Paper);
  EXPECT_EQ(canvas.bitmap.pixel(5, 5 + extent.cy), Paper);
}

TEST(RecordingDC, LogsTextCallsWithTheirText) {
  Canvas canvas(100, 30);
  DcLog log;
  RecordingDC dc(canvas.dc, log);
  auto font = serif(20, FW_BOLD);
  // Keeps the context's initial font. Selecting it again below is logged with that font's own
  // height and weight, 16 and 700.
  Font* original = SelectObject(dc, *font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(220, 220, 220));
  TextOut(dc, 3, 4, "x.bmp");
  SelectObject(dc, *original);
  std::vector<std::string> described;
  for (const DcCall& call : log.calls) described.push_back(call.describe());
  EXPECT_EQ(described, (std::vector<std::string>{"window SelectObject(20, 700)", "window SetBkMode(1)",
                                                 "window SetTextColor(14474460)", "window TextOut(3, 4, \"x.bmp\")",
                                                 "window SelectObject(16, 700)"}));
}
