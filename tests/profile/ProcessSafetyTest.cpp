/*
 * Forks child processes that edit one profile file at once, or are killed while editing it, and
 * then checks from the parent that nothing was lost or torn. Each test first fills the file with
 * 2000 long values and an end marker, so that a rewrite takes time and a cut-off file shows. The
 * children report back only through their exit status and the file itself. The parent waits for a
 * child to end before it reads the file, so the checks never race with a writer.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/profile/PrivateProfile.h"
#include "platform/profile/ProfileFile.h"
#include "support/TempDirectory.h"

// These tests use real processes: a lock inside one process or a write that merely looks atomic
// would pass any single-process test.

namespace {

constexpr int kFillerKeys = 2000;

std::string fillerValue(int i) { return std::to_string(i) + std::string(100, 'f'); }

// A file large enough that replacing it takes a while, so that races and kills land mid-write.
void writeFiller(const std::string& file) {
  ASSERT_TRUE(EditPrivateProfile(file, [](ProfileDocument& document) {
    for (int i = 0; i < kFillerKeys; ++i) document.Write("Filler", "Key" + std::to_string(i), fillerValue(i));
    document.Write("End", "Marker", "intact");
    return true;
  }));
}

// The child leaves through _exit, so it runs no destructors or atexit handlers inherited from the
// parent and never returns into the test runner. A body signals failure by calling _exit with its
// own code.
template <typename Body>
pid_t forkChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

// Gives the raw wait status: 0 means a normal exit with code 0, while _exit(1) or death by a
// signal gives a nonzero value.
int waitForExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The big value's length follows the counter, so a file mixing two writes shows.
std::string bigValue(unsigned counter) { return std::string((counter % 7) * 10000, 'b'); }

void expectWhole(const std::string& file) {
  const auto document = LoadProfileDocument(file);
  ASSERT_TRUE(document.has_value());
  ASSERT_EQ(document->GetString("End", "Marker", ""), "intact");
  const auto filler = document->GetEntries("Filler");
  ASSERT_EQ(filler.size(), static_cast<std::size_t>(kFillerKeys));
  for (int i = 0; i < kFillerKeys; ++i) ASSERT_EQ(filler[i].value, fillerValue(i));
  // Before the first counter write both defaults agree, as bigValue(0) is empty. A counter of 9
  // calls for 20000 letters, so a new counter beside an old big value fails here.
  const unsigned counter = document->GetInt("Counter", "Value", 0);
  ASSERT_EQ(document->GetString("Counter", "Big", ""), bigValue(counter));
}

}  // namespace

TEST(ProfileProcesses, TwoWritersOfDifferentKeysBothKeepTheirChanges) {
  const TempDirectory dir;
  const std::string file = (dir.path() / "shared.ini").string();
  writeFiller(file);
  constexpr int kWrites = 150;
  // The prefix is captured by value because the inner lambda outlives this call's parameter.
  auto writer = [&](const char* prefix) {
    return [&file, prefix] {
      for (int i = 0; i < kWrites; ++i)
        if (!WritePrivateProfileString("Shared", prefix + std::to_string(i), std::to_string(i), file)) _exit(1);
    };
  };
  // Both children are started before either is waited for, so that their writes overlap.
  const pid_t first = forkChild(writer("A"));
  const pid_t second = forkChild(writer("B"));
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_EQ(waitForExit(first), 0);
  EXPECT_EQ(waitForExit(second), 0);

  for (const char* prefix : {"A", "B"})
    for (int i = 0; i < kWrites; ++i)
      ASSERT_EQ(GetPrivateProfileString("Shared", prefix + std::to_string(i), "lost", file), std::to_string(i))
          << prefix << i;
  expectWhole(file);
}

TEST(ProfileProcesses, AWriterKilledAtAnyMomentLeavesAWholeFile) {
  const TempDirectory dir;
  const std::string file = (dir.path() / "killed.ini").string();
  writeFiller(file);
  // The fixed seed repeats the same delays of 0 to 20 ms, though scheduling still varies where a
  // kill lands.
  std::mt19937 chance(2024);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = forkChild([&file] {
      for (;;) {
        EditPrivateProfile(file, [](ProfileDocument& document) {
          const unsigned counter = document.GetInt("Counter", "Value", 0) + 1;
          document.Write("Counter", "Value", std::to_string(counter));
          document.Write("Counter", "Big", bigValue(counter));
          return true;
        });
      }
    });
    ASSERT_GT(child, 0);
    usleep(static_cast<useconds_t>(delayMicroseconds(chance)));
    kill(child, SIGKILL);
    // The status is ignored, since death by SIGKILL is expected.
    waitForExit(child);
    SCOPED_TRACE("round " + std::to_string(round));
    // The file is carried over between rounds, so the next child starts from whatever this kill
    // left behind.
    expectWhole(file);
  }
  // Without this the test would pass even if each child died before its first write.
  EXPECT_GT(GetPrivateProfileInt("Counter", "Value", 0, file), 0u) << "the writer never got to write";
  EXPECT_TRUE(WritePrivateProfileString("Counter", "After", "1", file))
      << "a killed writer must not leave the lock held";
}
