/*
 * Pins how settings are read and written through a pair of setting and reader. The default for an
 * absent value depends on the reader as well as on the key, so the tests ask for the same key on
 * behalf of different readers. Written values are checked twice: as raw text through the profile
 * functions, and as the typed value a reader gets.
 */
#include <gtest/gtest.h>

#include "platform/profile/PrivateProfile.h"
#include "settings/Settings.h"
#include "settings/TextFunctions.h"
#include "support/TempDirectory.h"

TEST(Settings, WithNoFileTheDialogsAndTheShowsUseTheirOwnDefaults) {
  const TempHome home;
  EXPECT_EQ(ReadSettingNumber({Setting::MainSetupDisplayInterval, SettingReader::MainDialog}), 10u);
  EXPECT_EQ(ReadSettingNumber({Setting::SetupDisplayInterval, SettingReader::SetupDialog}), 10u);
  EXPECT_EQ(ReadSettingNumber({Setting::MainSetupPictures, SettingReader::MainDialog}), 1u);
  EXPECT_EQ(ReadSettingNumber({Setting::SetupPictures, SettingReader::SetupDialog}), 1u);
  EXPECT_TRUE(ReadSettingFlag({Setting::MainSetupDisplayMode, SettingReader::MainDialog}));
  EXPECT_TRUE(ReadSettingFlag({Setting::MainSetupUpdateMode, SettingReader::MainDialog}));
  EXPECT_FALSE(ReadSettingFlag({Setting::MainSetupAutoSize, SettingReader::MainDialog}));
  EXPECT_FALSE(ReadSettingFlag({Setting::SetupSetWallpaper, SettingReader::SetupDialog}));
  EXPECT_EQ(ReadSettingText({Setting::MainSetupCurrentLibrary, SettingReader::MainDialog}), "L0");

  // These are the keys the dialogs read above, with other defaults: an absent Setup
  // DisplayInterval is 10 for the setup dialog but 1 for the screen saver, and Pictures is 1
  // against 0.
  EXPECT_EQ(ReadSettingNumber({Setting::SetupDisplayInterval, SettingReader::ScreenSaver}), 1u);
  EXPECT_EQ(ReadSettingNumber({Setting::SetupPictures, SettingReader::ScreenSaver}), 0u);
  EXPECT_EQ(ReadSettingText({Setting::SetupCurrentLibrary, SettingReader::NextFileStep}), "(Empty)");
  EXPECT_EQ(ReadSettingNumber({Setting::MainSetupDisplayInterval, SettingReader::SlideWindow}), 1u);
  EXPECT_EQ(ReadSettingText({Setting::MainSetupCurrentLibrary, SettingReader::SlideWindow}), "(Empty)");
  EXPECT_FALSE(ReadSettingFlag({Setting::MainSetupClear, SettingReader::SlideWindow}));

  EXPECT_EQ(ReadSettingNumber({Setting::EffectSpeed, SettingReader::ScreenSaver}), 150u);
  EXPECT_EQ(ReadSettingNumber({Setting::EffectsOrder, SettingReader::SlideWindow}), 1u);
  EXPECT_EQ(ReadSettingText({Setting::CDIdent, SettingReader::CdPlayer}), "Empty");
  EXPECT_EQ(ReadSettingText({Setting::SetupCurrentDirectory, SettingReader::LibraryEditor}), DefaultPictureDirectory());
  EXPECT_FALSE(std::filesystem::exists(home.path() / "lumavist.ini")) << "reading must not create the file";
}

TEST(Settings, ValuesWrittenAreReadBackAsTheReadersExpect) {
  const TempHome home;
  // The text is not const because isNumericText trims it in place: "  007 " becomes "007", is
  // stored with its zeros and reads back as 7.
  std::string typed = "  007 ";
  ASSERT_TRUE(isNumericText(typed));
  ASSERT_TRUE(WriteSetting(Setting::MainSetupDisplayInterval, typed));
  EXPECT_EQ(GetPrivateProfileString("MainSetup", "DisplayInterval", "", kSettingsFileName), "007");
  EXPECT_EQ(ReadSettingNumber({Setting::MainSetupDisplayInterval, SettingReader::SlideWindow}), 7u);
  // A stored 0 must stay 0. The screen saver's default of 1 stands in for an absent value, not for
  // a zero.
  ASSERT_TRUE(WriteSetting(Setting::SetupDisplayInterval, "0"));
  EXPECT_EQ(ReadSettingNumber({Setting::SetupDisplayInterval, SettingReader::ScreenSaver}), 0u);

  ASSERT_TRUE(WriteSetting(Setting::SetupAutoSize, true));
  ASSERT_TRUE(WriteSetting(Setting::SetupSoundEnabled, false));
  EXPECT_EQ(GetPrivateProfileString("Setup", "AutoSize", "", kSettingsFileName), "1");
  EXPECT_EQ(GetPrivateProfileString("Setup", "SoundEnabled", "", kSettingsFileName), "0");
  // These go past WriteSetting, which stores flags as 1 or 0, to give the reader other texts: "2"
  // counts as true because it is a number other than zero, while "yes" is no number and reads as
  // false.
  ASSERT_TRUE(WritePrivateProfileString("Setup", "DisplayFileNames", "2", kSettingsFileName));
  ASSERT_TRUE(WritePrivateProfileString("Setup", "SetWallpaper", "yes", kSettingsFileName));
  EXPECT_TRUE(ReadSettingFlag({Setting::SetupDisplayFileNames, SettingReader::ScreenSaver}));
  EXPECT_FALSE(ReadSettingFlag({Setting::SetupSetWallpaper, SettingReader::ScreenSaver}));

  // The palette keys live in MainSetup and govern the screen saver as well.
  ASSERT_TRUE(WriteSetting(Setting::MainSetupPalette, 1u));
  EXPECT_EQ(GetPrivateProfileInt("MainSetup", "Palette", 0, kSettingsFileName), 1u);
  EXPECT_EQ(ReadSettingNumber({Setting::MainSetupPalette, SettingReader::ScreenSaver}), 1u);

  // No selected effect is written as a single blank and reads back empty.
  ASSERT_TRUE(WriteSetting(Setting::SelectedEffects, " "));
  EXPECT_EQ(ReadSettingText({Setting::SelectedEffects, SettingReader::EffectList}), "");
}
