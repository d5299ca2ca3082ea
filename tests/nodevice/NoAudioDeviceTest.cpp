/*
 * Plays a wave, a tune and a CD track where SDL cannot open any audio output, and checks that each
 * fails without holding up the show. The players are real and share one ShowMedia, whose wave
 * flags remember the first failure for later calls. The sound files are valid, so only the missing
 * device can be the cause.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/Sounds.h"
#include "platform/cd/CdDrive.h"
#include "platform/sound/MusicPlayer.h"
#include "platform/sound/WavePlayer.h"
#include "support/SoundFiles.h"
#include "support/TempDirectory.h"

namespace {

// A machine without a sound card or sound server: SDL has no driver to open.
class NoAudioDeviceTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is constructed, and so before its members make the players. The
  // 1 replaces a driver that is already set.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
  std::string file(const std::string& name) const { return (home.path() / name).string(); }

  TempHome home;
  const std::unique_ptr<WavePlayer> wave = MakeWavePlayer();
  const std::unique_ptr<MusicPlayer> music = MakeMusicPlayer();
  const std::unique_ptr<CdDrive> cd = MakeCdDrive();
  ShowMedia media{*wave, *music, *cd};
  std::string pending;
};

TEST_F(NoAudioDeviceTest, TheFirstWaveFailsAndTurnsWavesOffForTheRun) {
  const std::string wave = file("chime.wav");
  WriteWave(wave, Signature(4410, 3));
  std::string name = wave;
  PlaySoundFile(media, true, name, pending);
  EXPECT_EQ(name, wave);
  EXPECT_EQ(pending, "") << "the first failure does not wait";
  EXPECT_FALSE(media.waveFlags.available);
  EXPECT_FALSE(media.waveFlags.firstAttempt);

  // The same entry again: with waves off it is neither played nor put into pending, though this is
  // no longer the first attempt.
  PlaySoundFile(media, true, name, pending);
  EXPECT_EQ(name, wave) << "waves are off";
  EXPECT_EQ(pending, "") << "so nothing waits to hold the show";
}

TEST_F(NoAudioDeviceTest, MusicAndTheCdFailSilently) {
  const std::string tune = file("tune.mid");
  WriteMidi(tune, 1);
  std::string name = tune;
  PlaySoundFile(media, true, name, pending);
  EXPECT_EQ(name, "") << "consumed all the same";
  EXPECT_FALSE(music->Play(tune)) << "nothing plays it";

  const std::string image = file("disc.cue");
  WriteCueBin(image, {Signature(4410, 3)});
  // Set after cd was made, so the drive has to look at the variable when it is asked, not when it
  // is constructed.
  ScopedEnv cdrom("LUMAVIST_CDROM", image.c_str());
  EXPECT_EQ(cd->TrackCount(), 1) << "the disc can be read";
  EXPECT_FALSE(cd->Play({1}, std::nullopt, [] {})) << "but not heard";
}

}  // namespace
