#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fstream>

#include "display/DisplayWindow.h"
#include "media/Sounds.h"
#include "platform/sound/SoundPlay.h"
#include "support/MciLog.h"
#include "support/SoundFiles.h"
#include "support/TempDirectory.h"

namespace {

using Commands = std::vector<std::string>;

Commands music(const std::string& quotedPath) {
  return {"stop midi", "close midi", "open sequencer!" + quotedPath + " alias midi", "play midi"};
}

// Sounds on SDL's dummy audio driver, which the test main selects and which plays in real time:
// a long wave is still playing when the test looks.
class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WaveAvailable = true;
    FirstWaveAttempt = true;
    longWave = file("long.wav");
    WriteWave(longWave, Samples(2 * 44100 * 60, 0));
    shortWave = file("short.wav");
    WriteWave(shortWave, Signature(4410, 3));
  }
  void TearDown() override {
    sndPlaySound(nullptr, 0);
    mciSendString("close midi");
  }

  std::string file(const std::string& name) const { return (directory.path() / name).string(); }

  TempDirectory directory;
  std::string longWave;
  std::string shortWave;
  std::string pending;
};

TEST_F(SoundsTest, AWindowWithoutSoundLeavesTheEntryAlone) {
  MciLog log;
  for (std::string name : {shortWave, std::string("/music/a.mid")}) {
    const std::string given = name;
    PlaySoundFile(false, name, pending);
    EXPECT_EQ(name, given);
  }
  EXPECT_TRUE(log.commands.empty());
  EXPECT_TRUE(FirstWaveAttempt);
}

TEST_F(SoundsTest, EveryEntryButAWaveReplacesTheMusic) {
  MciLog log;
  for (const char* path : {"/music/a.mid", "/music/B.MID", "/music/c.ogg", "/music/d.MP3", "/music/e.flac",
                           "/music/f.opus", "/music/g.rmi", "/music/h.wav.txt"}) {
    std::string name = path;
    PlaySoundFile(true, name, pending);
    EXPECT_EQ(log.take(), music(MciQuoted(path))) << path;
    EXPECT_EQ(name, "") << path;
  }
  EXPECT_TRUE(FirstWaveAttempt) << "no wave was attempted";
}

TEST_F(SoundsTest, AWaveInAnyCaseStartsAndIsConsumed) {
  MciLog log;
  const std::string capitals = file("LOUD.WAV");
  WriteWave(capitals, Signature(4410, 5));
  std::string name = capitals;
  PlaySoundFile(true, name, pending);
  EXPECT_EQ(name, "");
  EXPECT_TRUE(log.commands.empty()) << "a wave does not go to the sequencer";
  EXPECT_FALSE(FirstWaveAttempt);
  EXPECT_TRUE(WaveAvailable);
}

TEST_F(SoundsTest, AWaveMetWhileAnotherPlaysWaitsUntilTheChannelIsFree) {
  std::string first = longWave;
  PlaySoundFile(true, first, pending);
  ASSERT_EQ(first, "");

  std::string second = shortWave;
  PlaySoundFile(true, second, pending);
  EXPECT_EQ(second, shortWave) << "not started";
  EXPECT_EQ(pending, shortWave);
  EXPECT_TRUE(WaveAvailable) << "only the first attempt of the run turns waves off";

  PlaySoundFile(true, pending, pending);
  EXPECT_EQ(pending, shortWave) << "the long wave still plays";

  sndPlaySound(nullptr, 0);
  PlaySoundFile(true, pending, pending);
  EXPECT_EQ(pending, "");
}

TEST_F(SoundsTest, APreviewedWaveCutsOffTheOneThatPlays) {
  PreviewSounds sounds;
  std::string first = longWave;
  PlayPreviewSound(first, sounds);
  std::string second = shortWave;
  PlayPreviewSound(second, sounds);
  EXPECT_EQ(second, "");
  EXPECT_TRUE(sounds.waveEnabled);
  EXPECT_FALSE(sounds.firstWave);
  EXPECT_TRUE(FirstWaveAttempt) << "the editor's flags are its own";

  MciLog log;
  std::string midi = "/music/a.mid";
  PlayPreviewSound(midi, sounds);
  EXPECT_EQ(log.take(), music("\"/music/a.mid\""));
  StopPreviewSounds();
  EXPECT_EQ(log.take(), (Commands{"stop midi", "close midi"}));
}

TEST_F(SoundsTest, AShowWindowThatPlaysSoundsStopsThemWhenItGoes) {
  MciLog log;
  for (bool soundEnabled : {true, false}) {
    auto* window = new TDisplayWindow(nullptr, "show");
    window->SoundEnabled = soundEnabled;
    delete window;
    const Commands stops = soundEnabled ? Commands{"stop midi", "close midi"} : Commands{};
    EXPECT_EQ(log.take(), stops) << soundEnabled;
  }
}

// Files that are missing, empty, cut short or not sound at all: nothing crashes, the entry is
// consumed (a wave that cannot be read plays the default sound), and waves stay on.
TEST_F(SoundsTest, ABrokenSoundFileIsConsumedAndTheShowGoesOn) {
  std::ifstream whole(shortWave, std::ios::binary);
  const std::string waveBytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
  WriteMidi(file("good.mid"), 1);
  std::ifstream midiFile(file("good.mid"), std::ios::binary);
  const std::string midiBytes((std::istreambuf_iterator<char>(midiFile)), std::istreambuf_iterator<char>());
  const std::pair<const char*, std::string> contents[] = {
      {"empty", ""},
      {"header", waveBytes.substr(0, 30)},
      {"cut", waveBytes.substr(0, 200)},
      {"midiheader", midiBytes.substr(0, 16)},
      {"text", "These are not the sounds you are looking for.\n"},
  };
  for (const char* ending : {".wav", ".mid", ".ogg", ".mp3", ".flac", ".opus"}) {
    std::vector<std::string> names{file(std::string("missing") + ending)};
    for (const auto& [stem, bytes] : contents) {
      names.push_back(file(stem + std::string(ending)));
      std::ofstream(names.back(), std::ios::binary) << bytes;
    }
    for (const std::string& path : names) {
      std::string name = path;
      PlaySoundFile(true, name, pending);
      EXPECT_EQ(name, "") << path;
      EXPECT_EQ(pending, "") << path;
      sndPlaySound(nullptr, 0);
    }
  }
  EXPECT_TRUE(WaveAvailable);
}

// A path with blanks, quotes and the command's own keywords opens exactly that file: the
// sequencer can open it (a cut name would name the decoy, which is not music, or nothing), and
// nothing in it becomes an alias or a flag.
TEST_F(SoundsTest, APathWithBlanksQuotesAndKeywordsOpensThatFile) {
  const std::filesystem::path folder = directory.path() / "My Music";
  std::filesystem::create_directory(folder);
  std::ofstream(folder / "my", std::ios::binary) << "not music";
  const std::string names[] = {
      "my \"song\" alias other wait notify.mid",
      "my song.mid\" alias other \".mid",
      "my!song.mid",
  };
  for (const std::string& stem : names) {
    const std::string path = (folder / stem).string();
    WriteMidi(path, 1);
    std::string name = path;
    PlaySoundFile(true, name, pending);
    EXPECT_EQ(name, "");
    EXPECT_NE(mciGetDeviceID("midi"), 0u) << path;
    EXPECT_EQ(mciGetDeviceID("other"), 0u) << path;
    EXPECT_EQ(mciSendString("close midi"), 0u) << path;
  }
}

}  // namespace
