#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "DecodeFixture.h"
#include "decode/DecodePicture.h"
#include "platform/system/FileTest.h"

namespace {

// Names of every reader's endings that are not regular files. Opening or reading any of them
// the usual way waits for ever (a FIFO without a writer) or reads what no picture is (a
// directory, a socket, a device); a hang ends the test program through the alarm.
class SpecialEntriesTest : public DecodeTest {
 protected:
  void SetUp() override {
    DecodeTest::SetUp();
    ::alarm(60);
  }
  void TearDown() override {
    ::alarm(0);
    for (int socket : sockets) ::close(socket);
    DecodeTest::TearDown();
  }

  std::string fifo(const std::string& name) {
    const std::string at = path(name);
    EXPECT_EQ(::mkfifo(at.c_str(), 0600), 0);
    return at;
  }
  std::string directory(const std::string& name) {
    const std::string at = path(name);
    std::filesystem::create_directory(at);
    return at;
  }
  std::string socket(const std::string& name) {
    const std::string at = path(name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    sockets.push_back(fd);
    return at;
  }
  // A name of the reader's ending that leads to a device.
  std::string device(const std::string& name) {
    const std::string at = path(name);
    std::filesystem::create_symlink("/dev/zero", at);
    return at;
  }
  // A path of the reader's ending that a NUL cuts short, as a damaged settings file can give
  // one: what comes before the NUL is a regular file, which the system would open in its place.
  std::string cutByNul(const std::string& name) {
    const std::string before = writeFile(name + ".cut", Bytes{'B', 'M'});
    return before + std::string(1, '\0') + name;
  }

  std::vector<int> sockets;
};

TEST_F(SpecialEntriesTest, AreMissingFilesToTheTestAndNoPictureToEveryReader) {
  const struct {
    const char* ending;
    PictureKind kind;
  } readers[] = {{".bmp", PictureKind::Bitmap}, {".gif", PictureKind::Gif},   {".jpg", PictureKind::Jpeg},
                 {".png", PictureKind::Png},    {".webp", PictureKind::Webp}, {".heic", PictureKind::Heif},
                 {".tif", PictureKind::Tiff},   {".jxl", PictureKind::Jxl}};
  const std::pair<const char*, std::function<std::string(const std::string&)>> kinds[] = {
      {"fifo", [this](const std::string& n) { return fifo(n); }},
      {"directory", [this](const std::string& n) { return directory(n); }},
      {"socket", [this](const std::string& n) { return socket(n); }},
      {"device", [this](const std::string& n) { return device(n); }},
      {"cut by a NUL", [this](const std::string& n) { return cutByNul(n); }},
  };
  for (const auto& [kind, make] : kinds)
    for (const auto& reader : readers) {
      const std::string entry = make(std::string(kind) + reader.ending);
      EXPECT_EQ(TestFileOpen(entry), FileOpenResult::Missing) << entry;
      EXPECT_FALSE(AsShown(DecodePicture(reader.kind, entry), entry)) << entry;
    }
}

TEST_F(SpecialEntriesTest, ARegularFileAndALinkToOneOpen) {
  const std::string file = writeFile("plain.bmp", Bytes{'B', 'M'});
  std::filesystem::create_symlink(file, path("link.bmp"));
  EXPECT_EQ(TestFileOpen(file), FileOpenResult::Opened);
  EXPECT_EQ(TestFileOpen(path("link.bmp")), FileOpenResult::Opened);
  EXPECT_EQ(TestFileOpen(path("none.bmp")), FileOpenResult::Missing);
  EXPECT_EQ(TestFileOpen(file + "/inside.bmp"), FileOpenResult::Missing);
}

}  // namespace
