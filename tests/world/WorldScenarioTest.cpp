// The real game as a child process, driven by scripts as a player would.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <random>
#include <thread>

#include "support/WorldTestSupport.h"
#include "world/WorldFormat.h"
#include "world/WorldNotices.h"
#include "platform/core/JsonValue.h"
#include "support/ScriptedGame.h"

namespace {

using WorldScenarioTest = ScriptedGameTest;

// The starting world as the game saves it after one frame: the day's clock has run that frame.
New_WorldJSON StartingWorldAfterOneFrame() {
  New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
  w.settings->day_settings->world_time += 1.0f / 60;
  return w;
}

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
  EXPECT_EQ(Read("_WorldData_0.dat"), WriteWorld(StartingWorldAfterOneFrame()));
  ASSERT_EQ(RunGame("expect scene == Brumora\nexpect worlds.length == 1\n", {"--world", "0"}), 0);
}

// A file-size limit (as a full disk would) makes every save fail: the game
// goes on, says so once on screen, and the leave button stays until pressed
// again while that box is up. Without the signal ignored the limit killed the
// game mid-save.
TEST_F(WorldScenarioTest, AFailedSaveIsToldAndTheLeaveButtonStaysUntilPressedAgain) {
  ASSERT_EQ(RunGame("frames 1\n", {"--new-world", "Full"}), 0) << Errors();
  const std::string world = Read("_WorldData_0.dat");
  file_size_limit = world.size() - 1;
  ASSERT_EQ(RunGame("frames 1\ngive Dirt 3\npause\nresume\nexpect notices.length == 1\n"
                    "click LeaveButton\nframes 2\nexpect scene == Brumora\n"
                    "expect notices.length == 2\ndump $DIR/stayed.json\n"
                    // Once that box is closed, leaving is asked about again.
                    "click-text OK\nclick LeaveButton\nframes 2\nexpect scene == Brumora\n"
                    "expect notices.length == 3\n"
                    "click LeaveButton\nframes 2\nexpect scene == Main\n",
                    {"--world", "0"}),
            0)
      << Errors();
  const engine::JsonValue stayed = Dump("stayed.json");
  for (int i = 0; i < 2; ++i) {
    const std::string notice = stayed.AtPath("notices." + std::to_string(i))->AsString();
    EXPECT_EQ(notice.rfind("World not saved: The world could not be saved (File too large).", 0),
              0u)
        << notice;
  }
  EXPECT_NE(stayed.AtPath("notices.1")->AsString().find("press Leave again"), std::string::npos);
  EXPECT_EQ(Read("_WorldData_0.dat"), world);
}

// A world that cannot be written is not created, says why, and leaves no
// world file behind: neither when its own file fails nor when the list does.
TEST_F(WorldScenarioTest, AWorldThatCannotBeWrittenIsNotCreatedAndLeavesNoFile) {
  const std::string start = StartingWorldText();
  // A list longer than the starting world: with the limit between the two,
  // the world file is written and the list is not.
  WorldJSONformList many;
  many.Worlds.emplace();
  while (WriteWorldList(many).size() < start.size() + 1024) {
    WorldJSONform entry;
    entry.Name = std::string(60, 'a' + char(many.Worlds->size() % 26));
    entry.world_index = many.worldIndex++;
    many.Worlds->push_back(entry);
  }
  const struct {
    const char* label;
    std::string list;
    rlim_t limit;
  } cases[] = {
      {"the world file fails", "", rlim_t(start.size() - 1)},
      {"the list fails", WriteWorldList(many), rlim_t(start.size() + 512)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(Path("Data_Worlds.dat"));
    if (!c.list.empty()) Write("Data_Worlds.dat", c.list);
    file_size_limit = c.limit;
    ASSERT_EQ(RunGame("frames 2\nclick CreateWorldButton\nclick NameInput\ntype Alpha\nframes 1\n"
                      "click CreateButton\nframes 1\nexpect notices.length == 1\n"
                      "expect notices.0 == \"World not created: The world 'Alpha' could not be "
                      "created (File too large).\"\n"),
              0)
        << Errors();
    const std::string list = Read("Data_Worlds.dat");
    EXPECT_EQ(list, c.list.empty() ? R"({"worldIndex":0,"Worlds":[]})" : c.list);
    const int n = ReadWorldList(list).record->worldIndex;
    EXPECT_FALSE(std::filesystem::exists(Path("_WorldData_" + std::to_string(n) + ".dat")));
    // The command line says so too.
    EXPECT_EQ(RunGame("frames 1\n", {"--new-world", "Beta"}), 2);
    EXPECT_NE(Errors().find("could not be created"), std::string::npos) << Errors();
    EXPECT_FALSE(std::filesystem::exists(Path("_WorldData_" + std::to_string(n) + ".dat")));
  }
}

// The box is a notice like any other, and its OK leads back to the menu
// rather than into an empty world to fall through.
TEST_F(WorldScenarioTest, AWorldNotOpenedIsANoticeAndOKGoesBackToTheMenu) {
  Write("_WorldData_7.dat", "{\"player\":");
  ASSERT_EQ(RunGame("expect scene == Brumora\nexpect notices.length == 1\ndump $DIR/box.json\n"
                    "click-text OK\nframes 2\nexpect scene == Main\n",
                    {"--world", "7"}),
            0)
      << Errors();
  EXPECT_EQ(Dump("box.json").AtPath("notices.0")->AsString(),
            "World not opened: " + WorldNotices::WorldNotOpenedText(7));
  EXPECT_EQ(Read("_WorldData_7.dat"), "{\"player\":");
}

// `give` before the game scene has loaded its world used to vanish when the
// world's inventory was applied on the first frame.
TEST_F(WorldScenarioTest, GiveAsTheFirstCommandReachesTheLoadedWorld) {
  ASSERT_EQ(RunOnNewWorld("Gift",
                          "give Dirt 5\nframes 1\nexpect slots.0.item == Dirt\n"
                          "expect slots.0.amount == 5\n"),
            0)
      << Errors();
}

// A data folder given relative to the working folder names the same files
// all the way down; the log tells each run's version and folder and the time
// of every line.
TEST_F(WorldScenarioTest, ARelativeDataFolderAndTheLog) {
  relative_data_dir = true;
  ASSERT_EQ(RunOnNewWorld("Here", "give Dirt 2\npause\n"), 0) << Errors();
  ASSERT_EQ(RunGame("frames 1\n", {"--world", "0"}), 0) << Errors();
  const New_WorldJSON saved = *ReadWorld(Read("_WorldData_0.dat")).record;
  EXPECT_EQ((*saved.slots)[0], (SlotJSON{"Dirt", 2}));

  const std::string log = Read("brumora.log");
  EXPECT_EQ(log.find("cannot"), std::string::npos) << log;
  EXPECT_EQ(log.find("CurrentWorldSave.dat"), std::string::npos) << log;
  // "2026-11-01 14:03:27.125 text": digits where the pattern has 9.
  const auto timed = [](const std::string& line) {
    const std::string pattern = "9999-99-99 99:99:99.999 ";
    if (line.size() <= pattern.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i)
      if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != pattern[i])
        return false;
    return true;
  };
  const std::string first = "Brumora " BRUMORA_VERSION " starts; data folder " + dir;
  std::istringstream lines(log);
  int runs = 0, count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_TRUE(timed(line)) << line;
    const bool starts = line.size() > 24 && line.substr(24) == first;
    if (count == 0) {
      EXPECT_TRUE(starts) << line;
    }
    runs += starts;
  }
  EXPECT_EQ(runs, 2) << log;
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
    if (dirt == 0) return WriteWorld(start);
    New_WorldJSON w = StartingWorldAfterOneFrame();
    (*w.slots)[0] = SlotJSON{"Dirt", dirt};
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
