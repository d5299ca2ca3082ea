/*
 * Plays entries through PlaySoundFile and PlayPreviewSound and looks at what became of them. The
 * string passed as the entry is also the result: it comes back empty when the entry was consumed
 * and unchanged when it was not. A wave that finds the channel taken is also put into pending,
 * while everything else goes to the music player, whose calls the log records. The flags in media
 * carry over from one call to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fstream>

#include "display/DisplayWindow.h"
#include "media/Sounds.h"
#include "platform/sound/WavePlayer.h"
#include "support/MediaLog.h"
#include "support/SoundFiles.h"
#include "support/TempDirectory.h"

namespace {

using Calls = std::vector<std::string>;

// "stop midi", "close midi", "open sequencer!PATH alias midi", "play midi".
Calls music(const std::string& path) { return {"play " + path}; }

// Sounds on SDL's dummy audio driver, which the test main selects and which plays in real time:
// a long wave is still playing when the test looks.
class SoundsTest : public ::testing::Test {
 protected:
  // The 5,292,000 zero samples of the long wave keep the channel taken across the calls of a test,
  // while the short one is there to be started or to wait.
  void SetUp() override {
    longWave = file("long.wav");
    WriteWave(longWave, Samples(2 * 44100 * 60, 0));
    shortWave = file("short.wav");
    WriteWave(shortWave, Signature(4410, 3));
  }
  // A test may end with the long wave still playing, so it is stopped before the members are
  // destroyed.
  void TearDown() override { log.wave->Stop(); }

  std::string file(const std::string& name) const { return (directory.path() / name).string(); }

  TempDirectory directory;
  MediaLog log;
  // Refers into log, which therefore has to be declared before it.
  ShowMedia& media = log.media;
  std::string longWave;
  std::string shortWave;
  std::string pending;
};

TEST_F(SoundsTest, AWindowWithoutSoundLeavesTheEntryAlone) {
  for (std::string name : {shortWave, std::string("/music/a.mid")}) {
    // PlaySoundFile may change the string it is given, so the comparison needs a copy.
    const std::string given = name;
    PlaySoundFile(media, false, name, pending);
    EXPECT_EQ(name, given);
  }
  EXPECT_TRUE(log.music.calls.empty());
  EXPECT_TRUE(media.waveFlags.firstAttempt);
}

TEST_F(SoundsTest, EveryEntryButAWaveReplacesTheMusic) {
  // The last entry shows that only the final ending counts: h.wav.txt is not a wave and goes to
  // the music player.
  for (const char* path : {"/music/a.mid", "/music/B.MID", "/music/c.ogg", "/music/d.MP3", "/music/e.flac",
                           "/music/f.opus", "/music/g.rmi", "/music/h.wav.txt"}) {
    std::string name = path;
    PlaySoundFile(media, true, name, pending);
    EXPECT_EQ(log.music.take(), music(path)) << path;
    EXPECT_EQ(name, "") << path;
  }
  EXPECT_TRUE(media.waveFlags.firstAttempt) << "no wave was attempted";
}

TEST_F(SoundsTest, AWaveInAnyCaseStartsAndIsConsumed) {
  const std::string capitals = file("LOUD.WAV");
  WriteWave(capitals, Signature(4410, 5));
  std::string name = capitals;
  PlaySoundFile(media, true, name, pending);
  EXPECT_EQ(name, "");
  EXPECT_TRUE(log.music.calls.empty()) << "a wave does not go to the music stream";
  EXPECT_FALSE(media.waveFlags.firstAttempt);
  EXPECT_TRUE(media.waveFlags.available);
}

TEST_F(SoundsTest, AWaveMetWhileAnotherPlaysWaitsUntilTheChannelIsFree) {
  // Starting the long wave uses up the first attempt, so the failure of the second wave below
  // makes it wait instead of turning waves off.
  std::string first = longWave;
  PlaySoundFile(media, true, first, pending);
  ASSERT_EQ(first, "");

  std::string second = shortWave;
  PlaySoundFile(media, true, second, pending);
  EXPECT_EQ(second, shortWave) << "not started";
  EXPECT_EQ(pending, shortWave);
  EXPECT_TRUE(media.waveFlags.available) << "only the first attempt of the run turns waves off";

  // The waiting wave is tried again by passing pending as both the entry and the waiting place: a
  // start empties it, a failure leaves it as it was.
  PlaySoundFile(media, true, pending, pending);
  EXPECT_EQ(pending, shortWave) << "the long wave still plays";

  log.wave->Stop();
  PlaySoundFile(media, true, pending, pending);
  EXPECT_EQ(pending, "");
}

TEST_F(SoundsTest, APreviewedWaveCutsOffTheOneThatPlays) {
  WaveFlags waves;
  std::string first = longWave;
  PlayPreviewSound(media, first, waves);
  // The long wave still holds the channel here, yet the second entry comes back empty: a preview
  // does not wait as PlaySoundFile does.
  std::string second = shortWave;
  PlayPreviewSound(media, second, waves);
  EXPECT_EQ(second, "");
  EXPECT_TRUE(waves.available);
  EXPECT_FALSE(waves.firstAttempt);
  EXPECT_TRUE(media.waveFlags.firstAttempt) << "the editor's flags are its own";

  std::string midi = "/music/a.mid";
  PlayPreviewSound(media, midi, waves);
  EXPECT_EQ(log.music.take(), music("/music/a.mid"));
  StopPreviewSounds(media);
  // "stop midi", "close midi"
  EXPECT_EQ(log.music.take(), (Calls{"stop"}));
}

TEST_F(SoundsTest, AShowWindowThatPlaysSoundsStopsThemWhenItGoes) {
  for (bool soundEnabled : {true, false}) {
    auto* window = new TDisplayWindow(nullptr, "show", media);
    window->SoundEnabled = soundEnabled;
    delete window;
    const Calls stops = soundEnabled ? Calls{"stop"} : Calls{};
    // Taking the calls also empties the log, so the second round sees only what its own window
    // did.
    EXPECT_EQ(log.music.take(), stops) << soundEnabled;
  }
}

// Files that are missing, empty, cut short or not sound at all: nothing crashes, the entry is
// consumed (a wave that cannot be read plays the default sound), and waves stay on.
TEST_F(SoundsTest, ABrokenSoundFileIsConsumedAndTheShowGoesOn) {
  // The recording player would accept any path, so a player from MakeMusicPlayer takes its place
  // and has to deal with the files themselves.
  const std::unique_ptr<MusicPlayer> music = MakeMusicPlayer();
  ShowMedia played(*log.wave, *music, log.cd);
  std::ifstream whole(shortWave, std::ios::binary);
  const std::string waveBytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  WriteMidi(file("good.mid"), 1);
  std::ifstream midiFile(file("good.mid"), std::ios::binary);
  const std::string midiBytes((std::istreambuf_iterator<char>(midiFile)), std::istreambuf_iterator<char>());
  // A plain PCM wave's header takes 44 bytes, so 30 stop inside it, while 200 keep it and cut the
  // sound. A MIDI file's header chunk takes 14 bytes, so 16 end just after the next chunk has
  // begun.
  const std::pair<const char*, std::string> contents[] = {
      {"empty", ""},
      {"header", waveBytes.substr(0, 30)},
      {"cut", waveBytes.substr(0, 200)},
      {"midiheader", midiBytes.substr(0, 16)},
      {"text", "These are not the sounds you are looking for.\n"},
  };
  // Each content is tried under each ending, with a missing file besides: 6 endings by 6 files
  // make 36 paths, among them MIDI bytes named .wav and wave bytes named .mp3.
  for (const char* ending : {".wav", ".mid", ".ogg", ".mp3", ".flac", ".opus"}) {
    std::vector<std::string> names{file(std::string("missing") + ending)};
    for (const auto& [stem, bytes] : contents) {
      names.push_back(file(stem + std::string(ending)));
      // The temporary stream closes at the end of the statement, so the bytes are in the file
      // before it is played.
      std::ofstream(names.back(), std::ios::binary) << bytes;
    }
    for (const std::string& path : names) {
      std::string name = path;
      PlaySoundFile(played, true, name, pending);
      EXPECT_EQ(name, "") << path;
      EXPECT_EQ(pending, "") << path;
      // The default sound may still be playing; left alone it would make the next wave wait, and
      // pending would not stay empty.
      log.wave->Stop();
    }
  }
  EXPECT_TRUE(played.waveFlags.available);
}

// A path with blanks, quotes and words that once were keywords plays exactly that file: a cut
// name would name the decoy, which is not music, or nothing.
TEST_F(SoundsTest, APathWithBlanksQuotesAndKeywordsPlaysThatFile) {
  const std::unique_ptr<MusicPlayer> music = MakeMusicPlayer();
  const std::filesystem::path folder = directory.path() / "My Music";
  std::filesystem::create_directory(folder);
  // Each of the three names begins with my, followed by a blank or an exclamation mark, so a name
  // cut there leads to this file.
  std::ofstream(folder / "my", std::ios::binary) << "not music";
  const std::string names[] = {
      "my \"song\" alias other wait notify.mid",
      "my song.mid\" alias other \".mid",
      "my!song.mid",
  };
  for (const std::string& stem : names) {
    const std::string path = (folder / stem).string();
    WriteMidi(path, 1);
    EXPECT_TRUE(music->Play(path)) << path;
  }
  // Without this check the successes above would prove little, since playing the decoy by mistake
  // might count as success too.
  EXPECT_FALSE(music->Play((folder / "my").string())) << "the decoy is not music";
  music->Stop();
}

}  // namespace
