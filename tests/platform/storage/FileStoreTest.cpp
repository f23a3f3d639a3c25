/*
 * Exercises the file store on real folders and checks what each call leaves on disk: contents,
 * file modes, refused saves, numbered copies and the result of killing a writer in mid-save. Each
 * test builds its store on a TempDir of its own, and exact folder listings or a search for
 * temporaries show that nothing extra stayed behind. The log is shared by the whole process, so a
 * test that expects failures turns its echo off and on again around them.
 */
#include "platform/storage/FileStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "platform/core/Log.h"
#include "platform/storage/TempDir.h"

using namespace engine;

namespace {

bool HasLeftovers(const TempDir& dir) {
  for (const std::string& name : dir.Names())
    if (name.ends_with(".partial")) return true;
  return false;
}

// The mask drops the file type bits, so the result compares directly with 0644. If stat fails, the
// zeroed struct gives 0, which matches neither expected mode.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

}  // namespace

TEST(FileStoreTest, WritesReadsAndRemovesWholeFiles) {
  TempDir dir;
  // This root ends in a slash while the other tests pass it without one, so both spellings are
  // covered.
  FileStore store(dir.path() + "/");
  // The length counts bytes: ö takes two in UTF-8, which makes 11. With the NUL and "end" the text
  // has 15 bytes, and code that stopped at the NUL would lose the last four.
  const std::string text = std::string("Wörld \"1\"\n", 11) + std::string(1, '\0') + "end";

  EXPECT_FALSE(store.Exists("_WorldData_0.dat"));
  std::string error;
  EXPECT_FALSE(store.ReadText("_WorldData_0.dat", &error).has_value());
  EXPECT_NE(error.find("_WorldData_0.dat"), std::string::npos);

  ASSERT_TRUE(store.WriteAtomic("_WorldData_0.dat", text));
  EXPECT_TRUE(store.Exists(dir.path() + "/_WorldData_0.dat"));  // absolute paths work too
  EXPECT_EQ(store.ReadText(dir.path() + "/_WorldData_0.dat"), text);
  EXPECT_EQ(ModeOf(store.PathOf("_WorldData_0.dat")), 0644u);

  // A replacement keeps the mode of the file it replaces.
  chmod(store.PathOf("_WorldData_0.dat").c_str(), 0600);
  ASSERT_TRUE(store.WriteAtomic("_WorldData_0.dat", "second"));
  EXPECT_EQ(store.ReadText("_WorldData_0.dat"), "second");
  EXPECT_EQ(ModeOf(store.PathOf("_WorldData_0.dat")), 0600u);
  ASSERT_TRUE(store.WriteAtomic("empty.dat", ""));
  EXPECT_EQ(store.ReadText("empty.dat"), "");
  // Names is sorted and complete, so this also proves that three saves left no temporary.
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"_WorldData_0.dat", "empty.dat"}));

  EXPECT_TRUE(store.Remove("_WorldData_0.dat"));
  EXPECT_FALSE(store.Exists("_WorldData_0.dat"));
  EXPECT_TRUE(store.Remove("_WorldData_0.dat"));  // already gone is fine
  EXPECT_FALSE(store.ReadText(".").has_value());  // a folder is not a text file
}

TEST(FileStoreTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  // One way to make a save fail. prepare runs after a first good save, and undo runs right after
  // the failing one.
  struct Case {
    const char* name;
    std::function<void(const std::string& dir)> prepare;
    std::function<void()> undo;
    std::string target;
  };
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const Case cases[] = {
      // The disk fills up (or a quota is hit) in the middle of the text.
      {"write fails midway",
       [](const std::string&) {
         // Passing the size limit raises SIGXFSZ, which kills the process by default. Ignored, it
         // lets the write return an error the store can handle.
         signal(SIGXFSZ, SIG_IGN);
         // The 100000 bytes written below run into this soft limit after 4096. The hard limit
         // stays unlimited, so undo can raise the soft one again.
         rlimit small = {4096, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &small);
       },
       [&] { setrlimit(RLIMIT_FSIZE, &saved); }, "world.dat"},
      // The rename fails: a folder sits where the file should go.
      {"rename fails",
       [](const std::string& dir) { std::filesystem::create_directory(dir + "/blocked.dat"); },
       [] {}, "blocked.dat"},
      {"folder missing", [](const std::string&) {}, [] {}, "missing/world.dat"},
  };
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    FileStore store(dir.path());
    const std::string old = "old version of the world";
    ASSERT_TRUE(store.WriteAtomic("world.dat", old));
    // The search below starts here, so a message from an earlier case cannot satisfy it.
    const size_t logBefore = Log::Recent().size();
    c.prepare(dir.path());
    const bool ok = store.WriteAtomic(c.target, std::string(100000, 'n'));
    // The size limit holds for the whole process, test output included, so it is lifted before any
    // check can print.
    c.undo();
    EXPECT_FALSE(ok);
    // Only the first case targets world.dat itself; in the other two this shows that a failed save
    // leaves its neighbour alone.
    EXPECT_EQ(store.ReadText("world.dat"), old);
    EXPECT_FALSE(HasLeftovers(dir));
    EXPECT_NE(Log::Recent().find("cannot save", logBefore), std::string::npos);
  }
  Log::SetEchoToStderr(true);
}

TEST(FileStoreTest, MoveAsideNeverReplacesAnEarlierCopy) {
  TempDir dir;
  FileStore store(dir.path());
  ASSERT_TRUE(store.WriteAtomic("prefs.json", "first"));
  EXPECT_EQ(store.MoveAside("prefs.json", ".broken"), dir.path() + "/prefs.json.broken");
  ASSERT_TRUE(store.WriteAtomic("prefs.json", "second"));
  EXPECT_EQ(store.MoveAside("prefs.json", ".broken"), dir.path() + "/prefs.json.broken.1");
  EXPECT_EQ(store.ReadText("prefs.json.broken"), "first");
  EXPECT_EQ(store.ReadText("prefs.json.broken.1"), "second");
  EXPECT_FALSE(store.Exists("prefs.json"));
  Log::SetEchoToStderr(false);
  // Both copies were moved away, so there is no prefs.json left and the returned path is empty.
  EXPECT_EQ(store.MoveAside("prefs.json", ".broken"), "");
  Log::SetEchoToStderr(true);
}

namespace {

// Version k of a file: a header naming k and the length, then a body that
// depends on k, so any mix or cut of two versions is detected.
std::string Version(int k) {
  // Lengths run from 20000 to 200000 bytes, and neighbouring versions always differ: k = 6 gives
  // 200000, k = 7 gives 20000 again.
  const size_t length = 20000 + size_t(k % 7) * 30000;
  std::string body(length, ' ');
  for (size_t i = 0; i < length; ++i) body[i] = char('a' + (i * 31 + size_t(k) * 17) % 26);
  return "version " + std::to_string(k) + " length " + std::to_string(length) + "\n" + body;
}

// Rebuilds the version the header names and compares every byte. Returns -1 for an unreadable
// header or any difference.
int WholeVersion(const std::string& text) {
  int k = -1;
  size_t length = 0;
  if (std::sscanf(text.c_str(), "version %d length %zu", &k, &length) != 2) return -1;
  return Version(k) == text ? k : -1;
}

}  // namespace

TEST(FileStoreTest, KilledWriterAlwaysLeavesOneWholeVersion) {
  TempDir dir;
  FileStore store(dir.path());
  const std::string file = store.PathOf("_WorldData_0.dat");
  ASSERT_TRUE(store.WriteAtomic("_WorldData_0.dat", Version(0)));
  auto inode = [&] {
    struct stat st {};
    stat(file.c_str(), &st);
    return st.st_ino;
  };
  // The fixed seed repeats the same delays on every run; the kill still lands wherever the
  // scheduler has put the child.
  std::mt19937 random(7);
  std::set<int> seen;
  int start = 1;
  for (int round = 0; round < 100; ++round) {
    // Read before the fork: afterwards the child might already have replaced the file, and the
    // wait below would miss that first save.
    const ino_t before = inode();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::SetEchoToStderr(false);
      // The child never leaves this loop, so it cannot run on into the parent's checks; only the
      // kill ends it.
      for (int k = start;; ++k) store.WriteAtomic("_WorldData_0.dat", Version(k));
    }
    // Once the child has replaced the file (every save makes a new inode),
    // kill it at a random moment of a later save.
    for (int wait = 0; wait < 20000 && inode() == before; ++wait) usleep(100);
    usleep(useconds_t(std::uniform_int_distribution<int>(0, 4000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped it can no longer touch the file, so the read below sees a settled
    // state.
    waitpid(child, &status, 0);
    const std::optional<std::string> text = store.ReadText("_WorldData_0.dat");
    ASSERT_TRUE(text.has_value()) << "round " << round;
    const int version = WholeVersion(*text);
    ASSERT_GE(version, start) << "round " << round << ": not one whole new version";
    seen.insert(version);
    start = version + 1;  // the next child writes newer versions
  }
  // Each round starts above the version found before, so 100 rounds must give 100 different ones.
  EXPECT_EQ(seen.size(), 100u);
  const int leftovers = store.RemoveLeftoverTemporaries();
  // Whether a kill leaves a temporary depends on timing, so the test only asks that the log and
  // the count agree.
  EXPECT_EQ(leftovers > 0, Log::Recent().find("interrupted saves") != std::string::npos);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"_WorldData_0.dat"}));
}
