// The real game as a child process, driven by scripts as a player would.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/WorldTestSupport.h"
#include "world/WorldFormat.h"
#include "platform/core/JsonValue.h"
#include "support/ScriptedGame.h"

namespace {

using WorldScenarioTest = ScriptedGameTest;

TEST_F(WorldScenarioTest, CreateTwoWorldsChangeOneLeaveAndComeBack) {
  const std::string create = R"(frames 2
click CreateWorldButton
click NameInput
type Alpha
frames 1
click CreateButton
frames 1
click CreateWorldButton
click NameInput
type "Beta <2>"
frames 1
click CreateButton
frames 1
expect worlds.length == 2
expect worlds.1.name == "Beta <2>"
expect notices.length >= 2
click PlayButton 0
wait 1
expect scene == Brumora
give Dirt 5
give Apple 2
click ZoomIn
frames 30
dump $DIR/changed.json
click LeaveButton
frames 2
expect scene == Main
)";
  ASSERT_EQ(RunGame(create + "dump $DIR/first.json\n"), 0) << Read("brumora.log");
  const engine::JsonValue first = Dump("first.json");
  EXPECT_EQ(first.AtPath("notices.0")->AsString(), "World 'Alpha' has been created!");
  EXPECT_EQ(Read("_WorldData_1.dat"), StartingWorldText());

  // A new start of the game: open the changed world from the menu again.
  ASSERT_EQ(
      RunGame(
          "frames 2\nclick PlayButton 0\nwait 1\nexpect scene == Brumora\ndump $DIR/back.json\n"),
      0)
      << Read("brumora.log");
  const engine::JsonValue back = Dump("back.json");
  int dirt = 0, apples = 0;
  for (const engine::JsonValue& slot : back.Find("slots")->AsArray()) {
    if (slot.Find("item")->AsString() == "Dirt") dirt += slot.Find("amount")->AsInt();
    if (slot.Find("item")->AsString() == "Apple") apples += slot.Find("amount")->AsInt();
  }
  EXPECT_EQ(dirt, 5);
  EXPECT_EQ(apples, 2);
  const double zoomed = Dump("changed.json").AtPath("camera.size")->AsNumber();
  EXPECT_NE(zoomed, 5);  // the starting world's zoom
  EXPECT_EQ(back.AtPath("camera.size")->AsNumber(), zoomed);
  EXPECT_EQ(Read("_WorldData_1.dat"), StartingWorldText());
  EXPECT_EQ(Read("_WorldData_0.dat") == StartingWorldText(), false);
}

TEST_F(WorldScenarioTest, CommandLineOpensAndCreatesWorlds) {
  ASSERT_EQ(RunGame("expect scene == Brumora\ndump $DIR/a.json\n", {"--new-world", "Gamma"}), 0)
      << Read("brumora.log");
  EXPECT_EQ(Dump("a.json").AtPath("worlds.0.name")->AsString(), "Gamma");
  EXPECT_EQ(Read("_WorldData_0.dat"), StartingWorldText());
  ASSERT_EQ(RunGame("expect scene == Brumora\nexpect worlds.length == 1\n", {"--world", "0"}), 0);
}

// Kills the game while it saves over and over: the world file is always one
// of the saved versions, whole. Each kill comes right after a chosen save has
// reached the file, with many saves still to go, so it lands among the saves
// on a fast machine and a slow one alike.
TEST_F(WorldScenarioTest, AKillDuringASaveNeverLeavesABrokenWorld) {
  ASSERT_EQ(RunGame("frames 1\n", {"--new-world", "Crash"}), 0) << Read("brumora.log");
  constexpr int kSaves = 60;  // within one stack of Dirt
  std::string loop = "frames 1\n";
  for (int i = 0; i < kSaves; ++i) loop += "give Dirt 1\npause\nresume\n";
  const New_WorldJSON start = *ReadWorld(StartingWorldText()).record;
  auto version = [&](int dirt) {
    New_WorldJSON w = start;
    if (dirt > 0) (*w.slots)[0] = SlotJSON{"Dirt", dirt};
    return WriteWorld(w);
  };
  // The Dirt of the whole saved world on disk, or -1 while it is not one.
  auto savedDirt = [&]() {
    const std::string text = Read("_WorldData_0.dat");
    const auto read = ReadWorld(text);
    if (!read.ok() || !read.record) return -1;
    const SlotJSON& slot = (*read.record->slots)[0];
    const int dirt = slot.itemName ? slot.amount : 0;
    return text == version(dirt) ? dirt : -1;
  };
  Write("_WorldData_0.dat", StartingWorldText());
  ASSERT_EQ(RunGame(loop, {"--world", "0"}), 0) << Read("brumora.log");
  ASSERT_EQ(savedDirt(), kSaves);
  for (int run = 0; run < 60; ++run) {
    const int after = 1 + run % (kSaves / 2);
    Write("_WorldData_0.dat", StartingWorldText());
    const pid_t pid = StartGame(loop, {"--world", "0"});
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int seen = 0;
    while ((seen = savedDirt()) >= 0 && seen < after && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_GE(seen, 0) << "run " << run << ": a broken world file while the game saved";
    ASSERT_GE(seen, after) << "run " << run << ": the game did not save " << after << " times";
    const int dirt = savedDirt();
    ASSERT_GE(dirt, after) << "run " << run << ": " << Read("_WorldData_0.dat").substr(0, 200);
    ASSERT_LE(dirt, kSaves);
  }
}

}  // namespace
