/*
 * Checks that a batch of settings reaches the settings file as a unit. Values queued with Set stay
 * out of the file until Commit, or until ApplyTo runs inside a larger EditPrivateProfile, and one
 * refused value drops the whole batch. The tests compare the text or the values of the file in a
 * fresh TempHome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/profile/PrivateProfile.h"
#include "settings/SettingsSave.h"
#include "support/TempDirectory.h"

namespace {

std::string settingsText(const TempHome& home) {
  std::ifstream in(home.path() / kSettingsFileName);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SettingsSave, CommitWritesEveryValueAndALaterSetOfAKeyWins) {
  const TempHome home;
  ASSERT_TRUE(WriteSetting(Setting::EffectSpeed, 40u));
  SettingsSave save;
  save.Set(Setting::MainSetupDisplayInterval, "7");
  save.Set(Setting::MainSetupAutoSize, true);
  save.Set(Setting::SetupPictures, 9);
  // The second Set replaces "7" but keeps the key's first place, so DisplayInterval=12 still comes
  // before AutoSize=1 in the section.
  save.Set(Setting::MainSetupDisplayInterval, "12");
  EXPECT_EQ(GetPrivateProfileString("MainSetup", "DisplayInterval", "(none)", kSettingsFileName), "(none)")
      << "nothing is written before Commit";
  ASSERT_TRUE(save.Commit());
  EXPECT_EQ(settingsText(home),
            "[Effects]\nEffectSpeed=40\n\n[MainSetup]\nDisplayInterval=12\nAutoSize=1\n\n[Setup]\nPictures=9\n");
}

TEST(SettingsSave, OneRefusedValueLeavesTheFileAsItWas) {
  const TempHome home;
  ASSERT_TRUE(WriteSetting(Setting::MainSetupDisplayInterval, 5u));
  const std::string before = settingsText(home);
  SettingsSave save;
  save.Set(Setting::MainSetupDisplayInterval, "8");
  // The line feed would put [Setup] on a line of its own in the file, so this value is refused. It
  // stands between two good ones to show that neither is kept.
  save.Set(Setting::MainSetupCurrentLibrary, "L1\n[Setup]");
  save.Set(Setting::MainSetupAutoSize, 1);
  EXPECT_FALSE(save.Commit());
  EXPECT_EQ(settingsText(home), before);
}

TEST(SettingsSave, AppliesInsideAnEditThatAlsoChangesOtherSections) {
  const TempHome home;
  SettingsSave save;
  save.Set(Setting::SetupCurrentLibrary, "L4");
  save.Set(Setting::SetupNextFile, 1);
  ASSERT_TRUE(EditPrivateProfile(kSettingsFileName, [&](ProfileDocument& document) {
    return document.Write("Libraries", "L4", "New") && save.ApplyTo(document);
  }));
  EXPECT_EQ(GetPrivateProfileString("Libraries", "L4", "", kSettingsFileName), "New");
  EXPECT_EQ(ReadSettingText({Setting::SetupCurrentLibrary, SettingReader::NextFileStep}), "L4");

  SettingsSave refused;
  refused.Set(Setting::SetupNextFile, "2\n");
  EXPECT_FALSE(EditPrivateProfile(kSettingsFileName, [&](ProfileDocument& document) {
    // The write of L5 has gone into the document before ApplyTo fails, so the false result must
    // keep it out of the file too.
    return document.Write("Libraries", "L5", "Other") && refused.ApplyTo(document);
  }));
  EXPECT_EQ(GetPrivateProfileString("Libraries", "L5", "(none)", kSettingsFileName), "(none)");
}

}  // namespace
