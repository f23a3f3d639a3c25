/*
 * Pins down the JSON text of the current and legacy world records and the behaviour of the file
 * checks built on it. Fixed texts settle key names, key order and defaults, while round trips
 * through the write and read functions show that values survive. FullWorld supplies the record
 * full of awkward values that both the round trip and the file checks use. The file checks run on
 * real files in a temporary directory, and their exit code, output and error text are captured for
 * comparison.
 */
#include "world/WorldFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/core/JsonWriter.h"
#include "world/LegacyWorldFormat.h"

using namespace engine;

namespace {

// Picks the WriteJson overload by record type, so one helper serves the current and the legacy
// records. Take hands over the finished text.
template <class T>
std::string Text(const T& record) {
  JsonWriter writer;
  WriteJson(writer, record);
  return writer.Take();
}

// Writing records whose members are all zero or null shows every key, in
// order; reading that text back must fill each member again.
TEST(WorldFormatTest, EveryRecordWritesAllItsKeysInFileOrder) {
  // Each pair holds the text produced and the text expected. An unset optional appears as null
  // rather than being left out, so a renamed, dropped or reordered key changes the text and fails
  // here. The block has real values to show number form as well: 0.5 keeps its fraction and -1 has
  // no decimal point.
  const std::pair<std::string, std::string> cases[] = {
      {Text(PlayerJSON{}),
       R"({"x_pos_camera":0,"y_pos_camera":0,"skin_name":null,"health":0,"food":0,)"
       R"("coin_amount":0,"x_pos_player":0,"y_pos_player":0,"playmode":0,"camera_size":0,)"
       R"("x_pos_spawn_point":0,"y_pos_spawn_point":0})"},
      {Text(SettingsJSON{}),
       R"({"audio_volume":0,"effect_volume":0,"GUI_Scale":0,"quality_index":0,"show_FPS":false,)"
       R"("show_zoom":false,"control_type":0,"day_settings":null})"},
      {Text(DayCycleJSON{}), R"({"world_time":0,"is_day":false,"T":0})"},
      {Text(BlockJSON{"Grass", 0.5f, -1, 0}),
       R"({"name":"Grass","x_pos":0.5,"y_pos":-1,"z_pos":0})"},
      {Text(ChestJSON{}), R"({"slots":null,"x_pos":0,"y_pos":0,"z_pos":0})"},
      {Text(SlotJSON{}), R"({"itemName":null,"amount":0})"},
      {Text(FurnaceJSON{}),
       R"({"bake_recipe_name":null,"raw_item_amount":0,"final_item_name":null,)"
       R"("final_item_amount":0,"current_baking_time":0,"fuel_name":null,"fuel_amount":0,)"
       R"("current_fuel_name":null,"fuel_left":0,"is_baking":false,"is_using_fuel":false,)"
       R"("x_pos":0,"y_pos":0,"z_pos":0})"},
      {Text(DroppedItemJSON{}),
       R"({"itemName":null,"x_pos":0,"y_pos":0,"z_pos":0,"time_left":0,"amount":0})"},
      {Text(LiquidJSON{}),
       R"({"name":null,"x_pos":0,"y_pos":0,"z_pos":0,"is_source":false,"index":0,)"
       R"("direction":0,"isFull":false,"source_x_pos":0,"source_y_pos":0})"},
      {Text(MobJSON{}), R"({"mobName":null,"x_pos":0,"y_pos":0,"z_pos":0,"health":0})"},
      {Text(New_WorldJSON{}),
       R"({"player":null,"settings":null,"blocks":null,"chests":null,"furnaces":null,)"
       R"("slots":null,"droppedItems":null,"liquids":null,"mobs":null})"},
      {Text(WorldJSONform{}),
       R"({"Name":null,"Type":null,"gamemode":0,"JSON":null,"world_index":0})"},
      {Text(WorldJSONformList{}), R"({"worldIndex":0,"Worlds":null})"},
      {Text(WorldJSON_Old_Json{}),
       R"({"Playmode":0,"CameraSize":0,"CameraPositionX":0,"CameraPositionY":0,"settings":null,)"
       R"("Blocks":null,"Slots":null,"InventoryBarSlots":null,"DroppedItemList":null,)"
       R"("LiquidBlocks":null,"MobList":null,"SkinName":null,"Healths":0,"Foods":null,)"
       R"("IsPlayerDead":false,"Coins":0,"PlayerX":0,"PlayerY":0,"HintsObject":null,)"
       R"("BuiltSandIsland":false})"},
      {Text(SettingsBrumora_Old_Json{}),
       R"({"AudioVolume":0,"EffectsVolume":0,"GuiScale":0,"QualityIndex":0,)"
       R"("ShowFPSCounter":false,"DaySettings":null,"ControlTypeValue":0})"},
      {Text(DayCycleSettings_Old_Json{}), R"({"WorldTime":0,"Day":false,"DidChange":false,"T":0})"},
      {Text(BlockProperty_Old_Json{}),
       R"({"Name":null,"positionX":0,"positionY":0,"positionZ":0,"Furnace":null,)"
       R"("ChestInvList":null})"},
      {Text(FurnaceSave_Old_Json{}),
       R"({"RawObject":null,"PreparedObjetCount":0,"FinalItemCount":0,"FinalItemName":null,)"
       R"("TimeLeft":0,"TotalTime":0,"FuelName":null,"FuelCount":0,"FuelLeft":0,)"
       R"("MaxFuelTime":0,"IsCooking":false})"},
      {Text(Chest_Old_Json{}), R"({"SpriteName":null,"Count":0,"Durability":0})"},
      {Text(Slot_Old_Json{}), R"({"Name":null,"slotName":null,"count":0,"Durability":0})"},
      {Text(InvBarSlot_Old_Json{}), R"({"Name":null,"slotName":null,"count":0,"Durability":0})"},
      {Text(DroppedItems_Old_Json{}),
       R"({"ItemName":null,"positionX":0,"positionY":0,"positionZ":0,"TimeLeft":0})"},
      {Text(Liquids_Old_Json{}),
       R"({"LiquidName":null,"positionX":0,"positionY":0,"LeftHeight":0,"RightHeight":0,)"
       R"("CurrentIndex":0,"Direction":0,"DependpositionX":null,"DependpositionY":null})"},
      {Text(Mob_Old_Json{}), R"({"MobName":null,"posX":0,"posY":0,"posZ":0,"Healths":0})"},
      {Text(Hints_Old_Json{}),
       R"({"InventoryOpen":false,"ChestContent":false,"CraftTable":false,"CraftPickaxe":false,)"
       R"("CobbleGenerator":false,"EndlessWater":false})"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

// Sets each top-level member and mixes in values that are easily lost: integer limits, negative
// amounts, quotes, a backslash, non-ASCII names, nulls and empty lists. CheckFileTest needs each
// required member present here, so a member added to the world format should be filled in here
// too.
New_WorldJSON FullWorld() {
  New_WorldJSON world;
  world.player = PlayerJSON{
      -3.25f, 1.5f, "N\xC3\xB6tch <\"\\>", 17, 0, INT_MAX, 0.1f, -20.0f, 1, 7.5f, 0, 1.5f};
  world.settings =
      SettingsJSON{0.3f, 1, 0.75f, 5, true, true, 2, DayCycleJSON{299.99f, false, 0.95f}};
  // The numbers strain float printing: 1e-7 is very small, 16777216 is 2^24, the end of the range
  // where a float holds every whole number, and 1/3 has no finite decimal form, so enough digits
  // must be written to read back the same float. The last block also has a null name.
  world.blocks = std::vector<BlockJSON>{{"Grass", 0.5f, -1, 0},
                                        {"WoodenPlankWall", 1e-7f, 16777216.0f, 0.5f},
                                        {std::nullopt, -0.0f, 1.0f / 3.0f, 0}};
  // The three chests have a filled slot list, an empty one and a null one. Empty and null must
  // stay distinct, as [] and null do in the text.
  world.chests = std::vector<ChestJSON>{
      ChestJSON{std::vector<SlotJSON>{{"Apple", 3}, {std::nullopt, 0}, {"Torch", -1}}, 1, 0.5f, 0},
      ChestJSON{std::vector<SlotJSON>{}, 2, 0.5f, 0}, ChestJSON{std::nullopt, 3, 0.5f, 0}};
  world.furnaces =
      std::vector<FurnaceJSON>{FurnaceJSON{"Iron Ore", 4, "Iron Ingot", 2, 9.87654f, "Coal", 1,
                                           "Coal", 0.001f, true, false, -1.5f, 0, 0},
                               FurnaceJSON{}};
  // A null item name and an empty one are different values, and both have to come back as they
  // were.
  world.slots = std::vector<SlotJSON>{{"Wooden Pickaxe", 59}, {std::nullopt, 0}, {"", INT_MIN}};
  world.droppedItems = std::vector<DroppedItemJSON>{{"Dirt", 0.3f, 0.5f, 0, 299.5f, 1}};
  world.liquids = std::vector<LiquidJSON>{{"Water", 2, 0, 0, true, 0, 0, false, 0, 0},
                                          {"Lava", 2.5f, -0.5f, 0, false, 3, -1, true, 2, 0}};
  world.mobs = std::vector<MobJSON>{{"Zombie", -1, 1, 0, 0}, {"\xF0\x9F\x90\x96", 4, 1, 0, 10}};
  return world;
}

TEST(WorldFormatTest, WriteThenReadGivesEqualRecords) {
  const New_WorldJSON world = FullWorld();
  const std::string text = WriteWorld(world);
  // Only printable ASCII may appear, so line breaks and raw UTF-8 bytes fail. Looping over
  // unsigned char makes the message show a byte such as 0xC3 as 195 instead of a negative number.
  for (unsigned char c : text) ASSERT_TRUE(c >= 32 && c <= 126) << "byte " << int(c);
  const auto world_read = ReadWorld(text);
  ASSERT_TRUE(world_read.ok()) << world_read.error->ToString();
  EXPECT_EQ(*world_read.record, world);
  // Writing the parsed record again must reproduce the text, so loading and saving an unchanged
  // world does not alter it.
  EXPECT_EQ(WriteWorld(*world_read.record), text);

  WorldJSONformList list;
  list.worldIndex = 4;
  // Both entries share a name, which must not merge them. The second one's JSON member is a string
  // that itself contains JSON, so its quotes have to be escaped and it must come back as a string,
  // not as an object.
  list.Worlds = std::vector<WorldJSONform>{{"A", std::nullopt, 1, std::nullopt, 0},
                                           {"A", "type", 0, R"({"Playmode":1})", 3}};
  const auto list_read = ReadWorldList(WriteWorldList(list));
  ASSERT_TRUE(list_read.ok());
  EXPECT_EQ(*list_read.record, list);

  WorldJSON_Old_Json legacy;
  legacy.Playmode = 1;
  legacy.CameraSize = 6;
  legacy.settings = SettingsBrumora_Old_Json{
      0.5f, 1, 0.2f, 3, true, DayCycleSettings_Old_Json{10, true, true, 0.5f}, 1};
  // The nested furnace record is created here, so the optional holds a value before the next lines
  // reach into it with ->.
  BlockProperty_Old_Json furnace{"Furnace", 1, 2, 0, FurnaceSave_Old_Json{}, std::nullopt};
  furnace.Furnace->RawObject = "iron_ore";
  furnace.Furnace->FuelCount = 2;
  // One block carries furnace data, one carries a chest list and one carries neither, which covers
  // both optional members set and unset.
  legacy.Blocks = std::vector<BlockProperty_Old_Json>{
      furnace,
      {"Chest", 0, 0, 0, std::nullopt, std::vector<Chest_Old_Json>{{"apple", 3, 0}}},
      {"Wood Plank", -0.5f, 0, 0, std::nullopt, std::nullopt}};
  legacy.Slots = std::vector<Slot_Old_Json>{{"dirt", "Slot (3)", 12, 0}};
  InvBarSlot_Old_Json bar;
  bar.Name = "pickaxe_wood";
  bar.count = 1;
  bar.Durability = 40;
  legacy.InventoryBarSlots = std::vector<InvBarSlot_Old_Json>{bar};
  legacy.DroppedItemList = std::vector<DroppedItems_Old_Json>{{"stone", 1, 2, 0, 30}};
  // Only one of the two Dependposition members is set, so each must keep its own null state.
  legacy.LiquidBlocks =
      std::vector<Liquids_Old_Json>{{"WaterStill", 1, 2, 0.5f, 0.5f, 0, 1, std::nullopt, 2.5f}};
  legacy.MobList = std::vector<Mob_Old_Json>{{"pig", 1, 2, 0, 5}};
  legacy.SkinName = "Steve";
  legacy.Healths = 7.5f;
  legacy.Foods = 9.5f;
  legacy.Coins = 12;
  // The flags alternate, so swapping two neighbouring keys in either direction of the conversion
  // would show up as a difference.
  legacy.HintsObject = Hints_Old_Json{true, false, true, false, true, false};
  legacy.BuiltSandIsland = true;
  const auto legacy_read = ReadLegacyWorld(WriteLegacyWorld(legacy));
  ASSERT_TRUE(legacy_read.ok()) << legacy_read.error->ToString();
  EXPECT_EQ(*legacy_read.record, legacy);
}

TEST(WorldFormatTest, WorldListTextsAreExact) {
  WorldJSONformList list;
  // Turns the null list into an empty one. Without this, the text would say null instead of [].
  list.Worlds.emplace();
  EXPECT_EQ(WriteWorldList(list), R"({"worldIndex":0,"Worlds":[]})");
  list.worldIndex = 1;
  EXPECT_EQ(WriteWorldList(list), R"({"worldIndex":1,"Worlds":[]})");
  list.Worlds->push_back(WorldJSONform{"New World", std::nullopt, 0, std::nullopt, 0});
  EXPECT_EQ(WriteWorldList(list),
            R"({"worldIndex":1,"Worlds":[{"Name":"New World","Type":null,"gamemode":0,)"
            R"("JSON":null,"world_index":0}]})");
}

// Gives each test its own directory, named after the process id and the test, so tests running in
// parallel processes do not touch each other's files. TearDown removes it with everything inside.
class CheckFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("brumora-format-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so a directory left by an aborted run could have the same name.
    // Removing one that does not exist is not an error.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is returned. Binary mode keeps bytes such as \r\n unchanged.
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  struct Outcome {
    int code;
    std::string out;
    std::string err;
  };
  // Passing string streams lets the check run inside the test process, with normal output and
  // errors kept apart.
  Outcome CheckWorld(const std::filesystem::path& path) {
    std::ostringstream out, err;
    const int code = CheckWorldFile(path, out, err);
    return {code, out.str(), err.str()};
  }
  Outcome CheckList(const std::filesystem::path& path) {
    std::ostringstream out, err;
    const int code = CheckWorldListFile(path, out, err);
    return {code, out.str(), err.str()};
  }

  std::filesystem::path dir_;
};

TEST_F(CheckFileTest, ValidFilesPrintTheirExactForm) {
  const std::string exact = WriteWorld(FullWorld());
  // Spaces, line breaks, a byte-order mark and an unknown key do not survive.
  std::string loose = exact;
  // Position 1 is just after the opening brace, and the inserted text ends in a comma, so the
  // result is still valid JSON with an extra first key.
  loose.insert(1, "\n  \"comment\" : [1, 2],\n  ");
  const Outcome world = CheckWorld(Write("_WorldData_0.dat", "\xEF\xBB\xBF" + loose + "\r\n"));
  EXPECT_EQ(world.code, 0);
  EXPECT_EQ(world.out, exact);
  EXPECT_EQ(world.err, "");

  // Absent members take their defaults: worldIndex and gamemode become 0, Type and JSON become
  // null. Unlike a world with gaps, this list still passes.
  const Outcome list =
      CheckList(Write("Data_Worlds.dat", R"({ "Worlds": [ {"Name": "A", "world_index": 2} ] })"));
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out,
            R"({"worldIndex":0,"Worlds":[{"Name":"A","Type":null,"gamemode":0,"JSON":null,)"
            R"("world_index":2}]})");
  EXPECT_EQ(list.err, "");
}

TEST_F(CheckFileTest, ProblemsAreNamedAndExitWithOne) {
  New_WorldJSON partial = FullWorld();
  // Settings stay present but lose a nested member, so the message has to give the dotted path
  // settings.day_settings and not just the top-level name.
  partial.settings->day_settings.reset();
  partial.mobs.reset();
  // The Write calls run while the table is built, so the files exist before the loop starts.
  // Columns count from 1 and point at the offending character: in bad.dat, column 21 is the
  // opening quote of "20", and in list2.dat, column 39 is the second closing brace. Passing the
  // directory itself gives a path that exists but cannot be read as a file.
  const struct {
    std::filesystem::path path;
    bool list;
    std::string error;
  } cases[] = {
      {dir_ / "missing.dat", false, "missing.dat: cannot open: No such file or directory\n"},
      {dir_, false, ": cannot read: Is a directory\n"},
      {Write("empty.dat", ""), false, "empty.dat: the text is empty or null and holds no world\n"},
      {Write("bad.dat", "{\"player\":{\"health\":\"20\"}}"), false,
       "bad.dat: line 1, column 21, at player.health: expected a whole number, found a string\n"},
      {Write("partial.dat", WriteWorld(partial)), false,
       "partial.dat: the world lacks settings.day_settings, mobs (absent or null)\n"},
      {Write("list.dat", R"({"worldIndex":3})"), true,
       "list.dat: the world list lacks Worlds (absent or null)\n"},
      {Write("list2.dat", R"({"worldIndex":3,"Worlds":[{"Name":"A"}})"), true,
       "list2.dat: line 1, column 39, at Worlds: expected ',' or ']', found '}'\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = c.list ? CheckList(c.path) : CheckWorld(c.path);
    EXPECT_EQ(outcome.code, 1) << c.path;
    EXPECT_EQ(outcome.out, "") << c.path;
    // The expected text is only the end of the message, because the directory before it varies.
    // This must stop the test when the message is shorter, or the subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(outcome.err.size(), c.error.size()) << outcome.err;
    EXPECT_EQ(outcome.err.substr(outcome.err.size() - c.error.size()), c.error);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // message begins with the directory path.
    EXPECT_EQ(outcome.err.rfind(dir_.string(), 0), 0u) << "names the file: " << outcome.err;
  }
}

}  // namespace
