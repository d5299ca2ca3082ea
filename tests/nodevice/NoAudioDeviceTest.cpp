#include <gtest/gtest.h>

#include <cstdlib>

#include "media/CdPlayer.h"
#include "media/Sounds.h"
#include "platform/mci/Mci.h"
#include "support/SoundFiles.h"
#include "support/TempDirectory.h"

namespace {

// A machine without a sound card or sound server: SDL has no driver to open.
class NoAudioDeviceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
  void SetUp() override {
    WaveAvailable = true;
    FirstWaveAttempt = true;
    CdStarted = false;
  }
  std::string file(const std::string& name) const { return (home.path() / name).string(); }

  TempHome home;
  std::string pending;
};

TEST_F(NoAudioDeviceTest, TheFirstWaveFailsAndTurnsWavesOffForTheRun) {
  const std::string wave = file("chime.wav");
  WriteWave(wave, Signature(4410, 3));
  std::string name = wave;
  PlaySoundFile(true, name, pending);
  EXPECT_EQ(name, wave);
  EXPECT_EQ(pending, "") << "the first failure does not wait";
  EXPECT_FALSE(WaveAvailable);
  EXPECT_FALSE(FirstWaveAttempt);

  PlaySoundFile(true, name, pending);
  EXPECT_EQ(name, wave) << "waves are off";
  EXPECT_EQ(pending, "") << "so nothing waits to hold the show";
}

TEST_F(NoAudioDeviceTest, MusicAndTheCdFailSilently) {
  const std::string tune = file("tune.mid");
  WriteMidi(tune, 1);
  std::string name = tune;
  PlaySoundFile(true, name, pending);
  EXPECT_EQ(name, "") << "consumed all the same";
  EXPECT_EQ(mciGetDeviceID("midi"), 0u);

  const std::string image = file("disc.cue");
  WriteCueBin(image, {Signature(4410, 3)});
  ScopedEnv cdrom("LUMAVIST_CDROM", image.c_str());
  ASSERT_EQ(mciSendString("open cdaudio"), 0u) << "the disc can be read";
  char tracks[20];
  EXPECT_EQ(mciSendString("status cdaudio number of tracks", tracks, sizeof tracks), 0u);
  EXPECT_STREQ(tracks, "1");
  EXPECT_EQ(mciSendString("set cdaudio time format tmsf"), 0u);
  EXPECT_EQ(mciSendString("play cdaudio from 1 notify"), MCIERR_HARDWARE) << "but not heard";
  EXPECT_EQ(mciSendString("close cdaudio"), 0u);
}

}  // namespace
