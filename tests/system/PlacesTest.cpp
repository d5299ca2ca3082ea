/*
 * Checks which folders are offered as starting places. The first test feeds a made-up mount table
 * to the parser, so its result does not depend on the machine. The second points HOME at a
 * temporary directory and rewrites user-dirs.dirs there between calls, since a later call must
 * pick up the new contents.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/Places.h"
#include "support/TempDirectory.h"

TEST(Places, DataVolumesAreWholeFileSystemsOutsideTheSystemAndAboveHome) {
  const std::string mountInfo =
      "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "23 22 8:2 / /boot rw - ext4 /dev/sda2 rw\n"
      "24 23 8:3 / /boot/efi rw - vfat /dev/sda3 rw\n"
      "25 22 8:4 / /home rw - ext4 /dev/sda4 rw\n"
      "26 22 0:5 / /proc rw - proc proc rw\n"
      "27 22 0:6 / /tmp rw - tmpfs tmpfs rw\n"
      "28 22 8:1 /var/lib/docker/hosts /etc/hosts rw - ext4 /dev/sda1 rw\n"
      "29 22 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
      "30 22 8:17 / /media/ann/USB\\040STICK rw,nosuid shared:5 - vfat /dev/sdb1 rw\n"
      "31 22 179:1 / /run/media/ann/CARD rw - exfat /dev/mmcblk0p1 rw\n"
      "32 22 8:33 / /mnt/data rw - ext4 /dev/sdc1 rw\n"
      "33 22 0:40 / /mnt/nas rw - nfs4 server:/export rw\n"
      "34 22 8:33 / /mnt/data rw - ext4 /dev/sdc1 rw\n"
      "35 22 8:49 / /var/lib/images rw - xfs /dev/sdd1 rw\n"
      "garbage line\n";
  // /etc/hosts drops out because the root field of its mount is not "/", and /home because the
  // home directory lies below it. /mnt/data is mounted twice but listed once, the octal \040 comes
  // back as a blank, and the malformed last line is skipped.
  EXPECT_EQ(DataVolumeMountPoints(mountInfo, "/home/ann"),
            (std::vector<std::string>{"/media/ann/USB STICK", "/run/media/ann/CARD", "/mnt/data", "/mnt/nas"}));
}

TEST(Places, HomeThePicturesDirectoryAndTheRootComeFirst) {
  const TempDirectory home;
  const ScopedEnv homeEnv("HOME", home.path().c_str());
  const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  EXPECT_FALSE(PicturesDirectory()) << "no pictures directory";
  std::vector<Place> places = StartingPlaces();
  // More places may follow on the machine at hand, so the size has only a lower bound; ASSERT
  // stops the test before the indexing below.
  ASSERT_GE(places.size(), 2u);
  EXPECT_EQ(places[0].label, "Home");
  EXPECT_EQ(places[0].path, home.path().string());
  EXPECT_EQ(places[1].label, "/");

  std::filesystem::create_directories(home.path() / ".config");
  std::filesystem::create_directories(home.path() / "Eigene Bilder");
  std::ofstream(home.path() / ".config" / "user-dirs.dirs") << "# written by the desktop\n"
                                                            << "XDG_PICTURES_DIR=\"$HOME/Eigene Bilder\"\n";
  places = StartingPlaces();
  ASSERT_GE(places.size(), 3u);
  EXPECT_EQ(places[1].label, "Eigene Bilder");
  EXPECT_EQ(places[1].path, (home.path() / "Eigene Bilder").string());
  EXPECT_EQ(places[2].label, "/");
  EXPECT_EQ(PicturesDirectory(), std::filesystem::path(places[1].path));

  std::ofstream(home.path() / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME\"\n";
  EXPECT_EQ(StartingPlaces()[1].label, "/") << "a pictures directory that is home itself is no place of its own";
}
