#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "display/DisplayWindow.h"
#include "media/CdPlayer.h"
#include "media/Sounds.h"
#include "platform/mci/Mci.h"
#include "platform/ui/Application.h"
#include "settings/Settings.h"
#include "support/SoundFiles.h"
#include "support/TempDirectory.h"

namespace {

constexpr int kRate = 44100;

// Sounds and CD audio played for real on SDL's disk audio driver, which writes what the device
// plays to a file, about twenty times faster than real time.
class AudioOutputTest : public ::testing::Test {
 protected:
  // The device opens once a process, so every test of the program shares its output file.
  static const std::filesystem::path& deviceFile() {
    static const TempDirectory directory;
    static const std::filesystem::path file = [] {
      std::filesystem::path path = directory.path() / "device.raw";
      setenv("SDL_AUDIODRIVER", "disk", 1);
      setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
      setenv("SDL_DISKAUDIODELAY", "10", 1);
      return path;
    }();
    return file;
  }
  static void SetUpTestSuite() { deviceFile(); }
  void SetUp() override {
    WaveAvailable = true;
    FirstWaveAttempt = true;
    CdStarted = false;
    window = new TDisplayWindow(nullptr, "show");
    window->Attr.Style = WS_POPUP;
    window->SoundEnabled = true;
    ASSERT_TRUE(app.MakeWindow(window));
  }
  void TearDown() override {
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string file(const std::string& name) const { return (home.path() / name).string(); }
  // Starts the device (a wave of silence) so that its output file exists.
  DiskAudioOutput deviceOutput() {
    const std::string silence = file("silence.wav");
    WriteWave(silence, Samples(64, 0));
    show(silence);
    EXPECT_FALSE(HasFatalFailure());
    return DiskAudioOutput(deviceFile());
  }
  // The show reaches a sound entry: a wave that cannot start yet is tried again, as the show's
  // steps do, until it has started.
  void show(const std::string& entry) {
    ASSERT_FALSE(window->LoadPicture(&entry, false));
    for (int step = 0; step < 10000 && !window->PendingSound.empty(); ++step) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      window->PlaySoundFile(window->PendingSound);
    }
    ASSERT_EQ(window->PendingSound, "");
  }

  TempHome home;
  TApplication app{"test", "", SW_SHOWNORMAL};
  TDisplayWindow* window = nullptr;
};

TEST_F(AudioOutputTest, AWaveAMidiAndAnOggEntryPlayInShowOrder) {
  const Samples wave = Signature(kRate / 2, 7);
  WriteWave(file("chime.wav"), wave);
  WriteMidi(file("tune.mid"), 2);
  WriteOgg(file("tone.ogg"), Tone(kRate, 3000));
  DiskAudioOutput heard = deviceOutput();

  ASSERT_NO_FATAL_FAILURE(show(file("chime.wav")));
  const Samples waveStart(wave.begin(), wave.begin() + 4000);
  const long waveAt = heard.waitFor([&](const Samples& samples) { return FindSamples(samples, waveStart); });
  ASSERT_GE(waveAt, 0) << "the wave's samples are in the output";
  const long waveEnd = waveAt + long(wave.size());
  ASSERT_GE(heard.waitFor([&](const Samples& samples) { return samples.size() > std::size_t(waveEnd) ? 0L : -1L; }), 0);

  ASSERT_NO_FATAL_FAILURE(show(file("tune.mid")));
  const long midiAt = heard.waitFor([&](const Samples& samples) { return FirstLoudSample(samples, waveEnd, 500); });
  ASSERT_GE(midiAt, 0) << "the MIDI file sounds after the wave";
  const long window = kRate / 5;  // a tenth of a second of stereo samples: a tone crosses zero f / 5 times
  EXPECT_LT(ZeroCrossings(heard.refresh(), midiAt, window), 1500 / 5) << "a piano chord, not the 3 kHz tone";

  const long beforeOgg = long(heard.refresh().size());
  ASSERT_NO_FATAL_FAILURE(show(file("tone.ogg")));
  const long oggAt = heard.waitFor([&](const Samples& samples) {
    for (long at = beforeOgg; std::size_t(at + window) < samples.size(); at += window / 4)
      if (ZeroCrossings(samples, at, window) > 2250 / 5 && FirstLoudSample(samples, at) < at + window) return at;
    return -1L;
  });
  ASSERT_GE(oggAt, 0) << "the 3 kHz tone of the Ogg file is in the output";
  EXPECT_LT(waveAt, midiAt);
  EXPECT_LT(midiAt, oggAt);
}

class CdImageTest : public AudioOutputTest {
 protected:
  void SetUp() override {
    AudioOutputTest::SetUp();
    image = file("disc.cue");
    WriteCueBin(image, {first, second});
    cdrom.emplace("LUMAVIST_CDROM", image.c_str());
  }
  void TearDown() override {
    mciSendString("close cdaudio");
    cdrom.reset();
    AudioOutputTest::TearDown();
  }

  std::string answer(const std::string& command, unsigned size = 64) {
    std::string text(size, '\0');
    last = mciSendString(command, text.data(), size);
    return text.substr(0, text.find('\0'));
  }

  const Samples first = Signature(kRate / 2, 13);
  const Samples second = Signature(kRate / 3, 29);
  std::string image;
  std::optional<ScopedEnv> cdrom;
  MCIERROR last = 0;
};

TEST_F(CdImageTest, TheDeviceAnswersForTheImageInItsTimeFormats) {
  ASSERT_EQ(mciSendString("open cdaudio"), 0u);
  EXPECT_EQ(mciSendString("open cdaudio"), MCIERR_DEVICE_OPEN);
  EXPECT_NE(mciGetDeviceID("cdaudio"), 0u);
  EXPECT_EQ(answer("status cdaudio number of tracks wait"), "2");
  EXPECT_EQ(answer("set cdaudio time format milliseconds wait"), "");
  const std::size_t sectorSamples = 2352 / 2;
  const std::size_t sectors =
      (first.size() + sectorSamples - 1) / sectorSamples + (second.size() + sectorSamples - 1) / sectorSamples;
  const std::string length = std::to_string(sectors * 1000 / 75);
  EXPECT_EQ(answer("status cdaudio length wait"), length);
  EXPECT_EQ(answer("status cdaudio length wait", 3), length.substr(0, 2));
  EXPECT_EQ(last, MCIERR_PARAM_OVERFLOW);
  mciSendString("set cdaudio time format tmsf");
  EXPECT_EQ(answer("status cdaudio position"), "01:00:00:00");
  EXPECT_EQ(answer("status cdaudio volume"), "");
  EXPECT_EQ(last, MCIERR_UNRECOGNIZED_KEYWORD);
  EXPECT_EQ(mciSendString("play cdaudio from 3 notify"), MCIERR_OUTOFRANGE);
  EXPECT_EQ(mciSendString("set cdaudio time format frames"), MCIERR_BAD_TIME_FORMAT);
  EXPECT_EQ(mciSendString("close cdaudio"), 0u);
  EXPECT_EQ(mciGetDeviceID("cdaudio"), 0u);
  EXPECT_EQ(answer("status cdaudio number of tracks wait"), "");
  EXPECT_EQ(last, MCIERR_INVALID_DEVICE_NAME);
}

TEST_F(CdImageTest, TwoTracksPlayInOrderAndTheNotificationMovesToTheNext) {
  ASSERT_TRUE(WriteSetting(Setting::PlayOrder, "1"));
  DiskAudioOutput heard = deviceOutput();
  window->StartCd(false);
  ASSERT_TRUE(CdStarted);
  EXPECT_EQ(window->Cd.CdTrackCount, 2);
  EXPECT_EQ(window->Cd.CdCurrentTrack, 1);

  const Samples firstStart(first.begin(), first.begin() + 4000);
  const Samples secondStart(second.begin(), second.begin() + 4000);
  const long firstAt = heard.waitFor([&](const Samples& samples) { return FindSamples(samples, firstStart); });
  ASSERT_GE(firstAt, 0) << "track 1 is heard";
  const long secondAt =
      heard.waitFor([&](const Samples& samples) { return FindSamples(samples, secondStart, firstAt); });
  ASSERT_GE(secondAt, 0) << "track 2 is heard after it";
  EXPECT_GE(secondAt, firstAt + long(first.size()));
  EXPECT_EQ(window->Cd.CdCurrentTrack, 2) << "the notification of track 1 started track 2";

  ASSERT_GE(heard.waitFor([&](const Samples&) { return window->Cd.CdCurrentTrack == 1 ? 0L : -1L; }), 0)
      << "after the last track the sequence comes round to the first";
  window->SaveAndStopCd();
  EXPECT_EQ(mciGetDeviceID("cdaudio"), 0u);
  EXPECT_TRUE(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}).starts_with("01:00:"));
}

TEST_F(CdImageTest, WithoutADiscTheAnswersAreEmptyAndPlayFails) {
  ScopedEnv missing("LUMAVIST_CDROM", file("no-such-disc.cue").c_str());
  EXPECT_NE(mciSendString("open cdaudio"), 0u);
  EXPECT_EQ(answer("status cdaudio number of tracks wait", 20), "");
  ASSERT_TRUE(WriteSetting(Setting::PlayOrder, "1"));
  window->StartCd(true);
  EXPECT_FALSE(CdStarted);
  EXPECT_EQ(window->Cd.CdTrackCount, 0);
}

}  // namespace
