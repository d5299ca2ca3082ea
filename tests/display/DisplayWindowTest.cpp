/*
 * Drives a display window through loading, rendering, timing and stepping through a library, and
 * checks what it shows, plays and asks for. The fixture's tests write small files into a temporary
 * home, load them into a ProbeWindow made by the application, and read back the picture, the
 * recorded message boxes, the sounds and the close requests. A close request is posted, so a test
 * has to process events before it counts them. The timer and cursor tests use a plain window that
 * is never made, and steer it through a replaced tick source or through the settings.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <fstream>
#include <utility>
#include <vector>

#include "display/DisplayWindow.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/system/MessageBox.h"
#include "platform/system/TickCount.h"
#include "platform/ui/Application.h"
#include "platform/ui/EffectPacer.h"
#include "platform/ui/MessageQueue.h"
#include "settings/PictureLibraries.h"
#include "settings/Settings.h"
#include "support/Bytes.h"
#include "support/MediaLog.h"
#include "support/RecordedBoxes.h"
#include "support/TempDirectory.h"

namespace {

// A display window that writes down the sound entries and close requests it gets.
class ProbeWindow : public TDisplayWindow {
 public:
  explicit ProbeWindow(ShowMedia& media) : TDisplayWindow(nullptr, "probe", media) {
    Attr.Style = WS_POPUP | WS_VISIBLE;
    Attr.W = 64;
    Attr.H = 48;
  }
  void PlaySoundFile(std::string& name) override { sounds.push_back(name); }
  // The base handler is not called, so the window survives a close request and one window can
  // serve several failing loads.
  void onClose() override { ++closeRequests; }

  int closeRequests = 0;
  std::vector<std::string> sounds;
};

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A 24-bit BMP file of width x height pixels of one colour (0xRRGGBB) behind a core (12-byte)
// or information (40-byte) header.
std::vector<uint8_t> bmpFile(int width, int height, bool coreHeader, uint32_t rgb = 0) {
  const uint32_t headerSize = coreHeader ? 12 : 40;
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const uint32_t stride = (width * 3 + 3) / 4 * 4;
  const uint32_t fileSize = 14 + headerSize + stride * height;
  std::vector<uint8_t> bytes{'B', 'M'};
  put32(bytes, fileSize);
  put32(bytes, 0);
  // The offset of the pixels from the start of the file: 26 behind a core header, 54 behind an
  // information header.
  put32(bytes, 14 + headerSize);
  if (coreHeader) {
    put32(bytes, headerSize);
    // The core header holds its width and height in 16 bits each.
    put16(bytes, width);
    put16(bytes, height);
    put16(bytes, 1);
    put16(bytes, 24);
  } else {
    putInfoHeader(bytes, width, height, 24);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are stored blue, green, red, so 0xFF0000 is written as 00 00 FF.
      bytes.push_back(rgb & 0xFF);
      bytes.push_back((rgb >> 8) & 0xFF);
      bytes.push_back((rgb >> 16) & 0xFF);
    }
    // Fills the row up to the stride with zeros, one byte for a width of 5.
    bytes.resize(bytes.size() + stride - width * 3, 0);
  }
  return bytes;
}

class DisplayWindowTest : public ::testing::Test, protected RecordedBoxes {
 protected:
  void SetUp() override {
    window = new ProbeWindow(media.media);
    // Set to the value the screen does not have, so that a test finding TrueColour knows the
    // window's own setup put it there.
    window->Screen = ScreenColours::Palette;
    ASSERT_TRUE(app.MakeWindow(window));
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The window goes while the application and the media log it was built with still exist. No
    // event loop runs between tests, so deletions it deferred have to be sent by hand.
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string file(const std::string& name) const { return (home.path() / name).string(); }
  std::string bmp(const std::string& name, int width, int height, bool coreHeader = false, uint32_t rgb = 0) const {
    writeBytes(home.path() / name, bmpFile(width, height, coreHeader, rgb));
    return file(name);
  }

  // Members are destroyed in reverse order, so the temporary home outlasts the application and the
  // media log.
  TempHome home;
  TApplication app{"test", "", SW_SHOWNORMAL};
  MediaLog media;
  ProbeWindow* window = nullptr;
};

}  // namespace

TEST_F(DisplayWindowTest, SetupTakesTheScreenColoursFromTheScreenDepth) {
  EXPECT_EQ(window->Screen, ScreenColours::TrueColour) << "the screen is true colour";
}

TEST_F(DisplayWindowTest, PicturesGoToTheirReaderWhateverTheCaseOfTheirEnding) {
  const std::string info = bmp("IMG_0001.BMP", 5, 3);
  ASSERT_TRUE(window->LoadPicture(&info, false));
  EXPECT_EQ(window->PictureWidth, 5);
  EXPECT_EQ(window->PictureHeight, 3);

  // A width of 300 does not fit in one byte, so both bytes of the core header's 16-bit field have
  // to be read.
  const std::string core = bmp("old.bmp", 300, 200, true);
  ASSERT_TRUE(window->LoadPicture(&core, false));
  EXPECT_EQ(window->PictureWidth, 300);
  EXPECT_EQ(window->PictureHeight, 200);

  QImage photo(40, 30, QImage::Format_RGB32);
  photo.fill(Qt::red);
  const std::string jpeg = file("IMG_0002.JPG");
  // Qt may be built without JPEG support, in which case there is no file to load.
  if (!photo.save(QString::fromStdString(jpeg), "JPG")) GTEST_SKIP() << "no JPEG writer in this Qt";
  ASSERT_TRUE(window->LoadPicture(&jpeg, false));
  EXPECT_EQ(window->PictureWidth, 40);
  EXPECT_EQ(window->PictureHeight, 30);
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(window->sounds.empty());
}

TEST_F(DisplayWindowTest, OtherEntriesArePlayedAndLeaveThePictureAlone) {
  const std::string picture = bmp("a.bmp", 4, 4);
  ASSERT_TRUE(window->LoadPicture(&picture, false));
  // Neither a known sound ending nor any ending at all is needed: what is not a picture goes to
  // PlaySoundFile. The files are created first, because a missing entry is reported instead of
  // played.
  for (const char* name : {"song.mid", "bell.WAV", "x", "notes.txt"}) {
    std::ofstream(file(name)) << "";
    const std::string path = file(name);
    EXPECT_FALSE(window->LoadPicture(&path, false)) << name;
  }
  EXPECT_EQ(window->sounds,
            (std::vector<std::string>{file("song.mid"), file("bell.WAV"), file("x"), file("notes.txt")}));
  EXPECT_TRUE(window->Dib) << "a sound entry keeps the picture";
  // A null path loads nothing, and the check after it shows that no box appears either.
  EXPECT_FALSE(window->LoadPicture(nullptr, false));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DisplayWindowTest, AnEntryThatCannotBeOpenedIsReportedAndClosesTheWindow) {
  const std::string picture = bmp("kept.bmp", 4, 4);
  ASSERT_TRUE(window->LoadPicture(&picture, false));
  // The two links lead to each other, so the name exists but opening it fails. That is a different
  // failure from a missing file and has its own message.
  std::filesystem::create_symlink(home.path() / "loop-b", home.path() / "loop-a");
  std::filesystem::create_symlink(home.path() / "loop-a", home.path() / "loop-b");
  struct Case {
    std::string path;
    std::string text;
  };
  const Case cases[] = {
      {file("deleted.jpg"),
       "File " + file("deleted.jpg") +
           " does not exist.\n\n You must either make the file available or remove it from the library."},
      {file("no-such-dir/x.bmp"),
       "File " + file("no-such-dir/x.bmp") +
           " does not exist.\n\n You must either make the file available or remove it from the library."},
      {file("loop-a"),
       "Cannot access file " + file("loop-a") + ". \n\n Check that you have a disk inserted in the drive."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The cases share one window, so the boxes and the count of the case before are cleared.
    boxes.clear();
    window->closeRequests = 0;
    EXPECT_FALSE(window->LoadPicture(&c.path, false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "LUMAVIST FILE ERROR");
    EXPECT_EQ(boxes[0].flags, MB_SYSTEMMODAL | MB_ICONHAND);
    EXPECT_EQ(window->closeRequests, 0) << "the close is posted, not handled inside the load";
    // Delivers the posted close, which must arrive exactly once.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->closeRequests, 1);
  }
  EXPECT_TRUE(window->Dib) << "a failed open keeps the picture";
  EXPECT_TRUE(window->sounds.empty());
}

// The window hands its screen to the reader and shows a reader's error as that reader's box, once;
// a load stopped by input shows nothing. Neither closes the window.
TEST_F(DisplayWindowTest, ReadersDecodeForTheWindowsScreenAndTheirErrorsShowTheirBoxes) {
  QImage photo(40, 30, QImage::Format_RGB32);
  photo.fill(Qt::red);
  const std::string jpeg = file("photo.jpg");
  if (!photo.save(QString::fromStdString(jpeg), "JPG")) GTEST_SKIP() << "no JPEG writer in this Qt";
  for (const ScreenColours screen : {ScreenColours::TrueColour, ScreenColours::Palette}) {
    window->Screen = screen;
    ASSERT_TRUE(window->LoadPicture(&jpeg, false));
    const auto geometry = ReadDibGeometry(std::as_const(window->Dib).lock().bytes());
    ASSERT_TRUE(geometry);
    // The same JPEG becomes an 8-bit picture for a palette screen and a 24-bit one for true
    // colour.
    EXPECT_EQ(geometry->bitCount, screen == ScreenColours::Palette ? 8 : 24);
  }

  QueueSyntheticInput(SyntheticInput::KeyPress);
  // Passing true lets waiting input stop the load, and the key press queued above is that input.
  // It is cleared afterwards so that it cannot reach later loads.
  EXPECT_FALSE(window->LoadPicture(&jpeg, true));
  ClearSyntheticInput();
  EXPECT_TRUE(boxes.empty());

  const std::string notBmp = file("text.bmp");
  std::ofstream(notBmp) << "not a bitmap";
  const std::string notGif = file("text.gif");
  std::ofstream(notGif) << "not a picture";
  EXPECT_FALSE(window->LoadPicture(&notBmp, false));
  EXPECT_FALSE(window->LoadPicture(&notGif, false));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "ERROR READING BITMAPFILEHEADER");
  EXPECT_EQ(boxes[1].text, notGif + " is not a valid GIF file");
  // The window is left without a picture here, while a file that could not be opened leaves the
  // old one in place.
  EXPECT_FALSE(window->Dib);
  // A close would only be posted, so events have to run before a count of zero means anything.
  QCoreApplication::processEvents();
  EXPECT_EQ(window->closeRequests, 0);
}

TEST_F(DisplayWindowTest, ALoadedPictureIsRenderedOntoTheWindowWithItsCaption) {
  constexpr uint32_t kRed = 0xFF0000;
  // The picture has the size of the window, so once it is drawn any pixel that is not red must
  // belong to the caption.
  window->Render.EntryPath = bmp("red.bmp", 64, 48, false, kRed);
  window->Render.DisplayFileNames = true;
  window->EffectList = std::vector<int>{0};
  ASSERT_TRUE(window->LoadPicture(&window->Render.EntryPath, false));
  {
    WindowDC dc = GetDC(*window);
    ASSERT_TRUE(dc);
    ASSERT_TRUE(RunSteps(window->RenderPicture(*dc, 0, 0, window->Dib, 64, 48)));
  }
  EXPECT_TRUE(window->Render.RepaintBitmap) << "drawn through memory, kept for repainting";
  // The mask drops the alpha byte. Row 5 lies well above the rows searched for the caption.
  EXPECT_EQ(window->surface().pixel(32, 5) & 0xFFFFFF, kRed);
  int captionPixels = 0;
  for (int y = 30; y < 48; ++y)
    for (int x = 0; x < 64; ++x) captionPixels += (window->surface().pixel(x, y) & 0xFFFFFF) != kRed;
  EXPECT_GT(captionPixels, 0) << "the file name is drawn over the picture";
}

TEST(DisplayWindowTimer, DeadlinesCompareStrictlyAndRearmFromAFreshTick) {
  uint32_t tick = 0;
  // The source reads tick by reference, so assigning to tick moves the clock. It has to be
  // replaced before tick goes out of scope, which the last line does.
  SetTickCountSource([&] { return tick; });
  MediaLog media;
  TDisplayWindow window(nullptr, "timer", media.media);
  window.Interval = TDisplayWindow::IntervalFromSeconds(3);
  EXPECT_EQ(window.Interval, 3000u);
  // The largest 16-bit number of seconds still fits in 32 bits as milliseconds.
  EXPECT_EQ(TDisplayWindow::IntervalFromSeconds(65535), 65535000u);

  tick = 1;
  EXPECT_TRUE(window.IsTimeUp()) << "deadline 0";
  EXPECT_EQ(window.Deadline, 3001u);
  tick = 3001;
  EXPECT_FALSE(window.IsTimeUp()) << "deadline equal to the tick count";
  // A check that comes too early leaves the deadline as it was.
  EXPECT_EQ(window.Deadline, 3001u);
  tick = 3002;
  EXPECT_TRUE(window.IsTimeUp());
  // The new deadline is 3002 + 3000, counted from the current tick; counted from the old deadline
  // it would be 6001.
  EXPECT_EQ(window.Deadline, 6002u);

  tick = 500;
  // Rearms without asking whether the time was up: 500 + 3000, even though the old deadline was
  // later.
  window.RestartTimer();
  EXPECT_EQ(window.Deadline, 3500u);

  // Near the end of the tick range the deadline wraps to a small value, so the next step
  // shows the next picture at once.
  tick = 0xFFFFFFF0u;
  window.Deadline = 0xFFFFFF00u;
  EXPECT_TRUE(window.IsTimeUp());
  // The 32-bit sum wraps to 2984, which the next tick, 0xFFFFFFF1, already exceeds.
  EXPECT_EQ(window.Deadline, 0xFFFFFFF0u + 3000u);
  tick = 0xFFFFFFF1u;
  EXPECT_TRUE(window.IsTimeUp());
  SetTickCountSource({});
}

TEST(DisplayWindowCursor, TakesTheSaversNextEntryIntoEntryPath) {
  const TempHome home;
  MediaLog media;
  TDisplayWindow window(nullptr, "saver", media.media);
  const std::string key = CreateLibrary("Three", {"/p/1.jpg", "/p/2.jpg", "/p/3.jpg"});
  ASSERT_TRUE(WriteSetting(Setting::SetupCurrentLibrary, key));
  // The position counts from 1, so 3 names the last of the three entries, and the step after it
  // wraps to 1.
  ASSERT_TRUE(WriteSetting(Setting::SetupNextFile, 3u));
  const std::string* path = window.NextLibraryFile();
  // The result points at the window's own EntryPath, not at a separate string.
  ASSERT_EQ(path, &window.Render.EntryPath);
  EXPECT_EQ(*path, "/p/3.jpg");
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 0, kSettingsFileName), 1u);

  // L9 gets a name but no entries. Stepping through it gives null and leaves both the stored
  // position and EntryPath untouched.
  ASSERT_TRUE(WritePrivateProfileString("Libraries", "L9", "Empty", kSettingsFileName));
  ASSERT_TRUE(WriteSetting(Setting::SetupCurrentLibrary, "L9"));
  EXPECT_EQ(window.NextLibraryFile(), nullptr);
  EXPECT_EQ(GetPrivateProfileInt("Setup", "NextFile", 0, kSettingsFileName), 1u);
  EXPECT_EQ(window.Render.EntryPath, "/p/3.jpg");
}
