/*
 * Plays waves, MIDI, Ogg and CD tracks through the real players, mostly by way of a display
 * window, and judges them by the samples the device wrote to a file. That file is shared by the
 * tests of the process, so they search it for known samples and compare positions instead of
 * expecting fixed contents. A test that listens plays a short silence first to bring the file into
 * being. The CD tests add a cue image that takes the place of a disc.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "display/DisplayWindow.h"
#include "media/CdPlayer.h"
#include "media/ShowMedia.h"
#include "media/Sounds.h"
#include "platform/cd/CdDrive.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/WavePlayer.h"
#include "platform/ui/Application.h"
#include "settings/Settings.h"
#include "support/SoundFiles.h"
#include "support/TempDirectory.h"

namespace {

// Frames per second. A frame is two samples, one for each channel, so the size of a Samples is
// twice its number of frames.
constexpr int kRate = 44100;

// Sounds and CD audio played for real on SDL's disk audio driver, which writes what the device
// plays to a file, about twenty times faster than real time.
class AudioOutputTest : public ::testing::Test {
 protected:
  // The device opens once a process, so every test of the program shares its output file.
  static const std::filesystem::path& deviceFile() {
    // Both statics last until the process ends, because the device goes on using this path after
    // the test that opened it is over.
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
  // The driver variables must be set before SDL opens its audio device, and this runs ahead of the
  // suite's first fixture. A derived suite calls it again without harm, as the initialiser of the
  // path runs only once.
  static void SetUpTestSuite() { deviceFile(); }
  void SetUp() override {
    window = new TDisplayWindow(nullptr, "show", media);
    window->Attr.Style = WS_POPUP;
    window->SoundEnabled = true;
    ASSERT_TRUE(app.MakeWindow(window));
  }
  // The window was built on media and has to go while the players still exist, so it is deleted
  // here, before the fixture's members are destroyed.
  void TearDown() override {
    delete window;
    // Objects handed to deleteLater are freed only when their event is delivered. No event loop
    // runs between tests, so the events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string file(const std::string& name) const { return (home.path() / name).string(); }
  // Starts the device (a wave of silence) so that its output file exists.
  DiskAudioOutput deviceOutput() {
    // Silence cannot be mistaken for any of the sounds the tests search for.
    const std::string silence = file("silence.wav");
    WriteWave(silence, Samples(64, 0));
    show(silence);
    // A failed ASSERT leaves only show itself, and a function that returns a value cannot use
    // ASSERT, so the failure is looked up here.
    EXPECT_FALSE(HasFatalFailure());
    return DiskAudioOutput(deviceFile());
  }
  // The show reaches a sound entry: a wave that cannot start yet is tried again, as the show's
  // steps do, until it has started.
  void show(const std::string& entry) {
    ASSERT_FALSE(window->LoadPicture(&entry, false));
    // At most 10000 steps of 2 milliseconds, about 20 seconds, so a wave that never starts fails
    // the test instead of hanging it.
    for (int step = 0; step < 10000 && !window->PendingSound.empty(); ++step) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      window->PlaySoundFile(window->PendingSound);
    }
    ASSERT_EQ(window->PendingSound, "");
  }

  TempHome home;
  TApplication app{"test", "", SW_SHOWNORMAL};
  const std::unique_ptr<WavePlayer> wave = MakeWavePlayer();
  const std::unique_ptr<MusicPlayer> music = MakeMusicPlayer();
  const std::unique_ptr<CdDrive> cd = MakeCdDrive();
  // Declared after the three players because its initialiser dereferences them, and members are
  // built in the order of their declaration.
  ShowMedia media{*wave, *music, *cd};
  TDisplayWindow* window = nullptr;
};

TEST_F(AudioOutputTest, AWaveAMidiAndAnOggEntryPlayInShowOrder) {
  const Samples wave = Signature(kRate / 2, 7);
  WriteWave(file("chime.wav"), wave);
  WriteMidi(file("tune.mid"), 2);
  WriteOgg(file("tone.ogg"), Tone(kRate, 3000));
  DiskAudioOutput heard = deviceOutput();

  ASSERT_NO_FATAL_FAILURE(show(file("chime.wav")));
  // The first 4000 samples are enough to find the wave before it has played to its end; the end is
  // then worked out from its size.
  const Samples waveStart(wave.begin(), wave.begin() + 4000);
  const long waveAt = heard.waitFor([&](const Samples& samples) { return FindSamples(samples, waveStart); });
  ASSERT_GE(waveAt, 0) << "the wave's samples are in the output";
  const long waveEnd = waveAt + long(wave.size());
  // Waits until the output reaches past the wave, so that what is loud from there on belongs to a
  // later entry.
  ASSERT_GE(heard.waitFor([&](const Samples& samples) { return samples.size() > std::size_t(waveEnd) ? 0L : -1L; }), 0);

  ASSERT_NO_FATAL_FAILURE(show(file("tune.mid")));
  const long midiAt = heard.waitFor([&](const Samples& samples) { return FirstLoudSample(samples, waveEnd, 500); });
  ASSERT_GE(midiAt, 0) << "the MIDI file sounds after the wave";
  const long window = kRate / 5;  // a tenth of a second of stereo samples: a tone crosses zero f / 5 times
  // The limit is 300 crossings, as of a 1500 Hz tone, where the Ogg file's tone makes about 600.
  // The search for that tone asks for more than 450, so no stretch of output can count as both.
  EXPECT_LT(ZeroCrossings(heard.refresh(), midiAt, window), 1500 / 5) << "a piano chord, not the 3 kHz tone";

  const long beforeOgg = long(heard.refresh().size());
  ASSERT_NO_FATAL_FAILURE(show(file("tone.ogg")));
  const long oggAt = heard.waitFor([&](const Samples& samples) {
    // Each window starts 2205 samples after the last, a quarter of its length, so the tone is met
    // soon after it begins. Only windows that lie wholly inside the output are looked at.
    for (long at = beforeOgg; std::size_t(at + window) < samples.size(); at += window / 4)
      if (ZeroCrossings(samples, at, window) > 2250 / 5 && FirstLoudSample(samples, at) < at + window) return at;
    return -1L;
  });
  ASSERT_GE(oggAt, 0) << "the 3 kHz tone of the Ogg file is in the output";
  EXPECT_LT(waveAt, midiAt);
  EXPECT_LT(midiAt, oggAt);
}

// The end of a file is told once it has been heard; a file stopped or replaced first tells
// nothing.
TEST_F(AudioOutputTest, MusicTellsOfTheEndOfTheFileThatPlayedToIt) {
  WriteOgg(file("long.ogg"), Tone(kRate * 5, 440));
  WriteOgg(file("short.ogg"), Tone(kRate / 4, 880));
  deviceOutput();
  DiskAudioOutput heard(deviceFile());
  std::vector<std::string> ended;
  // Makes the callback for one file. The name is copied into it, but ended is held by reference
  // and must outlive any file that may still tell.
  auto tell = [&ended](const char* name) { return [&ended, name] { ended.emplace_back(name); }; };
  ASSERT_TRUE(music->Play(file("long.ogg"), tell("stopped")));
  music->Stop();
  ASSERT_TRUE(music->Play(file("long.ogg"), tell("replaced")));
  ASSERT_TRUE(music->Play(file("short.ogg"), tell("short")));
  // The wait ends at the first callback, whichever file it comes from, and the next line then
  // shows that it was the short one's and the only one.
  ASSERT_GE(heard.waitFor([&](const Samples&) { return ended.empty() ? -1L : 0L; }), 0);
  EXPECT_EQ(ended, std::vector<std::string>{"short"});
  EXPECT_FALSE(music->Play(file("missing.ogg"), tell("missing")));
}

class CdImageTest : public AudioOutputTest {
 protected:
  void SetUp() override {
    AudioOutputTest::SetUp();
    image = file("disc.cue");
    WriteCueBin(image, {first, second});
    // The drive was built with the base fixture, before this variable was set, so it has to
    // consult the variable when it is asked and not when it is made.
    cdrom.emplace("LUMAVIST_CDROM", image.c_str());
  }
  void TearDown() override {
    // The play is stopped before the base deletes the window, which is told of the end of a track.
    cd->Stop();
    cdrom.reset();
    AudioOutputTest::TearDown();
  }

  const Samples first = Signature(kRate / 2, 13);
  const Samples second = Signature(kRate / 3, 29);
  std::string image;
  std::optional<ScopedEnv> cdrom;
};

TEST_F(CdImageTest, TheDriveAnswersForTheImageAndPlaysOnlyPointsOnIt) {
  EXPECT_EQ(cd->TrackCount(), 2);
  // A CD sector holds 2352 bytes, or 1176 samples of two bytes. The first track has 44100 samples,
  // 37.5 sectors rounded up to 38, and the second has 29400, exactly 25. Together 63 sectors at 75
  // a second last 840 milliseconds.
  const int64_t sectorSamples = 2352 / 2;
  const int64_t sectors = (int64_t(first.size()) + sectorSamples - 1) / sectorSamples +
                          (int64_t(second.size()) + sectorSamples - 1) / sectorSamples;
  EXPECT_EQ(cd->LengthMilliseconds(), sectors * 1000 / 75);
  EXPECT_EQ(cd->Position(), (CdTrackPosition{1, 0, 0, 0}));
  // Tracks that are not there, an end before the start, and a start one minute into track 2, which
  // lasts a third of a second.
  const struct {
    const char* name;
    CdTrackPosition from;
    std::optional<int> to;
  } offTheDisc[] = {
      {"play cdaudio from 3", {3}, std::nullopt},
      {"play cdaudio from 0", {0}, std::nullopt},
      {"play cdaudio from 1 to 3", {1}, 3},
      {"play cdaudio from 2 to 1", {2}, 1},
      {"play cdaudio from 2:01:00:00", {2, 1, 0, 0}, std::nullopt},
  };
  for (const auto& play : offTheDisc) EXPECT_FALSE(cd->Play(play.from, play.to, [] {})) << play.name;
  EXPECT_EQ(cd->Position(), (CdTrackPosition{1, 0, 0, 0})) << "nothing has played";
}

// Only the play in progress tells of its end: the one it replaced, which would have ended
// first, does not.
TEST_F(CdImageTest, APlayReplacedByAnotherTellsNothing) {
  DiskAudioOutput heard = deviceOutput();
  std::vector<int> ended;
  // From track 2 there are 25 sectors to the end of the disc, from track 1 all 63, so a play left
  // running would put its 2 into the list first.
  ASSERT_TRUE(cd->Play({2}, std::nullopt, [&ended] { ended.push_back(2); }));
  ASSERT_TRUE(cd->Play({1}, std::nullopt, [&ended] { ended.push_back(1); }));
  ASSERT_GE(heard.waitFor([&](const Samples&) { return ended.empty() ? -1L : 0L; }), 0);
  EXPECT_EQ(ended, std::vector<int>{1});
  EXPECT_EQ(cd->Position(), (CdTrackPosition{2, 0, 0, 25})) << "the end of the disc: track 2 is 25 sectors";
}

TEST_F(CdImageTest, TwoTracksPlayInOrderAndTheNotificationMovesToTheNext) {
  ASSERT_TRUE(WriteSetting(Setting::PlayOrder, "1"));
  DiskAudioOutput heard = deviceOutput();
  window->StartCd(false);
  ASSERT_TRUE(media.cdStarted);
  EXPECT_EQ(window->Cd.CdTrackCount, 2);
  EXPECT_EQ(window->Cd.CdCurrentTrack, 1);

  const Samples firstStart(first.begin(), first.begin() + 4000);
  const Samples secondStart(second.begin(), second.begin() + 4000);
  const long firstAt = heard.waitFor([&](const Samples& samples) { return FindSamples(samples, firstStart); });
  ASSERT_GE(firstAt, 0) << "track 1 is heard";
  const long secondAt =
      heard.waitFor([&](const Samples& samples) { return FindSamples(samples, secondStart, firstAt); });
  ASSERT_GE(secondAt, 0) << "track 2 is heard after it";
  // At least, not exactly: the samples of track 1 fill only 37.5 of its 38 sectors, so track 2
  // starts somewhat later than the last of them.
  EXPECT_GE(secondAt, firstAt + long(first.size()));
  EXPECT_EQ(window->Cd.CdCurrentTrack, 2) << "the notification of track 1 started track 2";

  ASSERT_GE(heard.waitFor([&](const Samples&) { return window->Cd.CdCurrentTrack == 1 ? 0L : -1L; }), 0)
      << "after the last track the sequence comes round to the first";
  window->SaveAndStopCd();
  // Track 1 and minute 0. The rest of the position depends on the moment of the stop and is not
  // compared.
  EXPECT_TRUE(ReadSettingText({Setting::LastPosition, SettingReader::CdPlayer}).starts_with("01:00:"));
}

TEST_F(CdImageTest, WithoutADiscTheAnswersAreEmptyAndPlayFails) {
  // Points the same drive at a file that does not exist. It must then give empty optionals, not
  // zeros that could pass for a disc without tracks.
  ScopedEnv missing("LUMAVIST_CDROM", file("no-such-disc.cue").c_str());
  EXPECT_EQ(cd->TrackCount(), std::nullopt);
  EXPECT_EQ(cd->LengthMilliseconds(), std::nullopt);
  EXPECT_EQ(cd->Position(), std::nullopt);
  ASSERT_TRUE(WriteSetting(Setting::PlayOrder, "1"));
  window->StartCd(true);
  EXPECT_FALSE(media.cdStarted);
  EXPECT_EQ(window->Cd.CdTrackCount, 0);
}

}  // namespace
