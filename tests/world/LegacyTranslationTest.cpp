/*
 * Starts the menu with a legacy world list in the preferences and checks the world files and the
 * list file it leaves behind. RichWorld builds a legacy world and ExpectedRichWorld the
 * translation it must give, so the two have to be changed together. FirstStart stores the list and
 * runs one frame of the Main scene; World then reads a numbered result from the same temporary
 * directory. Later tests cover unusable numbers, world files that already exist and a list that
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "support/WorldTestSupport.h"
#include "world/LegacyWorldFormat.h"
#include "menu/LoadWorldsManager.h"
#include "world/WorldFormat.h"

namespace {

BlockProperty_Old_Json Legacy(const char* name, float x, float y, float z = 0) {
  BlockProperty_Old_Json b;
  b.Name = name;
  b.positionX = x;
  b.positionY = y;
  b.positionZ = z;
  return b;
}

Slot_Old_Json Bag(std::optional<std::string> picture, int count) {
  Slot_Old_Json s;
  s.Name = std::move(picture);
  s.slotName = "Slot";
  s.count = count;
  // Neither 99 nor slotName shows up in the expected slots: the amount comes from count, even for
  // a tool such as the pickaxe with 40.
  s.Durability = 99;
  return s;
}

// A full legacy world: every kind of record, some names the catalogue lacks.
WorldJSON_Old_Json RichWorld() {
  WorldJSON_Old_Json o;
  o.Playmode = 1;
  o.CameraSize = 6.5f;
  o.CameraPositionX = 1.25f;
  o.CameraPositionY = 2.5f;
  // The legacy day cycle carries four values and the translated one three.
  o.settings = SettingsBrumora_Old_Json{
      0.5f, 0.25f, 0.75f, 3, true, DayCycleSettings_Old_Json{123.5f, false, true, 0.5f}, 1};
  auto& blocks = o.Blocks.emplace();
  blocks.push_back(Legacy("Grass", 0, 0));
  blocks.push_back(Legacy("Wood Plank", 0.5f, 0));
  blocks.push_back(Legacy("WoodenStairsLeft", 1, 0));
  blocks.push_back(Legacy("WoodenStairsRight", 1.5f, 0));
  blocks.push_back(Legacy("WoodPlankWall", 2, 0, 0.5f));
  blocks.push_back(Legacy("CoalOre", 2.5f, 0));  // templates are named with the space
  blocks.push_back(Legacy("Nowhere", 3, 0));     // no such block: left out
  // Furnaces and chests are ordinary blocks here, told apart by name; the translation moves them
  // out of the block list into lists of their own.
  BlockProperty_Old_Json furnace = Legacy("Furnace", 0, 0.5f);
  // The item pictures and the amounts 3, 2 and 5 carry over. The values 4, 10, 7, 8 and true have
  // no trace in the expected furnace.
  furnace.Furnace =
      FurnaceSave_Old_Json{"iron_ore", 3, 2, "iron_ingot", 4, 10, "coal", 5, 7, 8, true};
  blocks.push_back(furnace);
  BlockProperty_Old_Json chest = Legacy("Chest", -0.5f, 0.5f);
  auto& list = chest.ChestInvList.emplace();
  list.push_back({"pork_raw", 3, 0});
  // An unknown picture leaves a slot without an item but keeps its place and its amount, so the
  // slots after it do not shift.
  list.push_back({"no_such_picture", 2, 0});
  // Makes 20 entries in all, two more than the 18 slots the translated chest has.
  for (int i = 2; i < 20; ++i) list.push_back({"dirt", i, 0});
  blocks.push_back(chest);

  // The bar comes before the bag in the single translated slot list, which gives pickaxe, empty,
  // dirt, empty.
  auto& bar = o.InventoryBarSlots.emplace();
  bar.push_back({Bag("wooden_pickaxe", 40)});
  bar.push_back({Bag(std::nullopt, 0)});
  auto& bag = o.Slots.emplace();
  bag.push_back(Bag("dirt", 12));
  bag.push_back(Bag("mystery", 4));

  auto& dropped = o.DroppedItemList.emplace();
  dropped.push_back({"stick", 1, 2, 0, 30.5f});
  // Unlike a slot, a dropped item with an unknown picture is left out altogether.
  dropped.push_back({"mystery", 5, 5, 0, 10});
  auto& liquids = o.LiquidBlocks.emplace();
  // The two Still liquids become sources named Water and Lava; the other two are left out, and the
  // feeder position 7, 8 is not kept.
  liquids.push_back({"WaterStill", 3, 1, 0.5f, 0.5f, 2, 1, 7.0f, 8.0f});
  liquids.push_back({"Water", 3.5f, 1, 0, 0, 1, 1, std::nullopt, std::nullopt});
  liquids.push_back({"LavaStill", 4, -1, 0, 0, 0, 0, std::nullopt, std::nullopt});
  liquids.push_back({"LavaFlowing", 4.5f, -1, 0, 0, 0, 0, std::nullopt, std::nullopt});
  // Comes out as a Pig with health 10: the position is kept, the name and the 3 are not.
  o.MobList.emplace().push_back({"Zombie", 2, 3, 0, 3});
  o.SkinName = "Notch";
  // Legacy health and food are doubled: 7.5 becomes 15 and 9.5 becomes 19.
  o.Healths = 7.5f;
  o.Foods = 9.5f;
  o.IsPlayerDead = true;
  o.Coins = 42;
  o.PlayerX = 1.5f;
  o.PlayerY = 3;
  o.HintsObject.emplace();
  o.BuiltSandIsland = true;
  return o;
}

New_WorldJSON ExpectedRichWorld() {
  New_WorldJSON w;
  // The last two values are the spawn point. RichWorld sets none, so the translation supplies 0,
  // 1.5.
  w.player = PlayerJSON{1.25f, 2.5f, "Notch", 15, 19, 42, 1.5f, 3, 1, 6.5f, 0, 1.5f};
  w.settings =
      SettingsJSON{0.5f, 0.25f, 0.75f, 3, true, false, 1, DayCycleJSON{123.5f, false, 0.5f}};
  w.blocks = std::vector<BlockJSON>{{"Grass", 0, 0, 0},
                                    {"WoodenPlank", 0.5f, 0, 0},
                                    {"WoodplankStairsLeft", 1, 0, 0},
                                    {"WoodplankStairsRight", 1.5f, 0, 0},
                                    {"WoodenPlankWall", 2, 0, 0.5f},
                                    {"Coal Ore", 2.5f, 0, 0}};
  std::vector<SlotJSON> chest{{"Raw Porkchop", 3}, {std::nullopt, 2}};
  // Stops at 18: the two named entries plus dirt 2 to 17 fill the chest, and dirt 18 and 19 are
  // lost.
  for (int i = 2; i < 18; ++i) chest.push_back({"Dirt", i});
  w.chests = std::vector<ChestJSON>{{chest, -0.5f, 0.5f, 0}};
  FurnaceJSON f;
  f.bake_recipe_name = "Iron Ore";
  f.raw_item_amount = 3;
  f.final_item_name = "Iron Ingot";
  f.final_item_amount = 2;
  f.fuel_name = "Coal";
  f.fuel_amount = 5;
  f.y_pos = 0.5f;
  w.furnaces = std::vector<FurnaceJSON>{f};
  w.slots = std::vector<SlotJSON>{
      {"Wooden Pickaxe", 40}, {std::nullopt, 0}, {"Dirt", 12}, {std::nullopt, 4}};
  // The final 1 is supplied by the translation; the legacy stick sets no such value.
  w.droppedItems = std::vector<DroppedItemJSON>{{"Stick", 1, 2, 0, 30.5f, 1}};
  LiquidJSON water;
  water.name = "Water";
  water.x_pos = 3;
  water.y_pos = 1;
  water.is_source = true;
  LiquidJSON lava;
  lava.name = "Lava";
  lava.x_pos = 4;
  lava.y_pos = -1;
  lava.is_source = true;
  w.liquids = std::vector<LiquidJSON>{water, lava};
  w.mobs = std::vector<MobJSON>{{"Pig", 2, 3, 0, 10}};
  return w;
}

WorldJSONform LegacyEntry(const char* name, std::string json, int mode) {
  WorldJSONform e;
  e.Name = name;
  // Type, the mode passed in and index 77 are values the new list must not take over: its entries
  // have a null type, mode 0 and fresh indexes.
  e.Type = "Legacy";
  e.gamemode = mode;
  e.JSON = std::move(json);
  e.world_index = 77;
  return e;
}

class LegacyTranslationTest : public ::testing::Test {
 protected:
  // The echo setting is shared by the whole process, so TearDown has to turn it on again for the
  // tests that follow.
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  // The first start of this version with that legacy list in the preferences.
  WorldJSONformList FirstStart(const std::string& legacy) {
    dir.prefs().SetString("WorldJSON", legacy);
    dir.prefs().Save();
    TestScene menu("Main");
    // One frame is enough for the menu to translate the worlds and write the list file read below.
    menu.Frame();
    return *ReadWorldList(dir.Read("Data_Worlds.dat")).record;
  }
  New_WorldJSON World(int n) {
    auto r = ReadWorld(dir.Read("_WorldData_" + std::to_string(n) + ".dat"));
    EXPECT_TRUE(r.ok() && r.record);
    // The game refuses to open a world file that lacks a member, so a translation must fill in all
    // of them, with empty lists where the legacy world had nothing.
    EXPECT_TRUE(MissingWorldMembers(*r.record).empty());
    return *r.record;
  }

  WorldTestDir dir;
};

TEST_F(LegacyTranslationTest, ThreeWorldsBecomeWorldFilesAndEntries) {
  WorldJSON_Old_Json sparse;  // no settings, no food, a furnace and chest without contents
  sparse.Playmode = 0;
  // Doubled to 1.5, then cut to 1 rather than rounded up.
  sparse.Healths = 0.75f;
  sparse.Blocks.emplace().push_back(Legacy("Furnace", 1, 1));
  sparse.Blocks->push_back(Legacy("Chest", 2, 2));
  sparse.MobList.emplace().push_back({"Pig", 1, 1, 0, 0});
  WorldJSON_Old_Json third;
  third.Playmode = 1;
  third.Healths = 10;
  third.Foods = 0.4f;

  WorldJSONformList legacy;
  legacy.worldIndex = 9;
  // The second entry breaks off in the middle of its JSON. It is skipped without leaving a gap:
  // Sparse gets index 1 and Third index 2, and worldIndex becomes 3, the next free number, instead
  // of the legacy 9.
  legacy.Worlds =
      std::vector<WorldJSONform>{LegacyEntry("Sky <Home> \"1\"", WriteLegacyWorld(RichWorld()), 1),
                                 LegacyEntry("Unreadable", "{\"Playmode\":", 0),
                                 LegacyEntry("Sparse", WriteLegacyWorld(sparse), 1),
                                 LegacyEntry("Third", WriteLegacyWorld(third), 1)};
  const std::string legacyText = WriteWorldList(legacy);

  const WorldJSONformList list = FirstStart(legacyText);
  EXPECT_EQ(
      WriteWorldList(list),
      R"({"worldIndex":3,"Worlds":[)"
      R"({"Name":"Sky \u003CHome> \"1\"","Type":null,"gamemode":0,"JSON":null,"world_index":0},)"
      R"({"Name":"Sparse","Type":null,"gamemode":0,"JSON":null,"world_index":1},)"
      R"({"Name":"Third","Type":null,"gamemode":0,"JSON":null,"world_index":2}]})");

  EXPECT_EQ(World(0), ExpectedRichWorld());

  const New_WorldJSON s = World(1);
  EXPECT_EQ(s.player->health, 1);
  EXPECT_EQ(s.player->food, 20);  // no food value: a full bar
  EXPECT_EQ(s.player->playmode, 0);
  // Missing settings become a present object full of zeros, not null, which would count as a
  // missing member.
  EXPECT_EQ(*s.settings, (SettingsJSON{0, 0, 0, 0, false, false, 0, DayCycleJSON{}}));
  FurnaceJSON emptyFurnace;
  emptyFurnace.x_pos = emptyFurnace.y_pos = 1;
  EXPECT_EQ(*s.furnaces, std::vector<FurnaceJSON>{emptyFurnace});
  // A chest without contents gets an empty slot list, not 18 empty slots.
  EXPECT_EQ(*s.chests, (std::vector<ChestJSON>{{std::vector<SlotJSON>{}, 2, 2, 0}}));
  EXPECT_EQ(*s.mobs, (std::vector<MobJSON>{{"Pig", 1, 1, 0, 10}}));

  const New_WorldJSON t = World(2);
  EXPECT_EQ(t.player->playmode, 1);  // the list says 0; the world keeps its play mode
  EXPECT_EQ(t.player->health, 20);
  EXPECT_EQ(std::make_pair(t.player->x_pos_spawn_point, t.player->y_pos_spawn_point),
            std::make_pair(0.0f, 1.5f));

  // The legacy text stays as it was, and is not read again.
  dir.ResetPreferences();
  EXPECT_EQ(dir.prefs().GetString("WorldJSON"), legacyText);
  // This text marks the file: a second translation would replace it or add worlds, and worldIndex
  // would no longer be 3.
  dir.Write("_WorldData_0.dat", "changed");
  TestScene again("Main");
  again.Frame();
  EXPECT_EQ(dir.Read("_WorldData_0.dat"), "changed");
  EXPECT_EQ(ReadWorldList(dir.Read("Data_Worlds.dat")).record->worldIndex, 3);
}

// Health and food were floats of half the points; not a number, out of range
// or absent, they used to become any int at all (a dead player at -2147483648).
TEST_F(LegacyTranslationTest, HealthAndFoodThatAreNoNumberOrOutOfRangeBecomeSane) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float healths;
    std::optional<float> foods;
    int health, food;
  } cases[] = {
      {nan, 1e30f, 20, 20},
      {-3, std::nullopt, 0, 20},
      {1e30f, -1e30f, 20, 0},
      {std::numeric_limits<float>::infinity(), 4.75f, 20, 9},
  };
  WorldJSONformList legacy;
  legacy.Worlds.emplace();
  for (const auto& c : cases) {
    WorldJSON_Old_Json o;
    o.Healths = c.healths;
    o.Foods = c.foods;
    // NaN is written as null and read back as NaN, so the translation really meets it and has to
    // choose the usual zoom of 5 itself.
    o.CameraSize = nan;
    o.PlayerX = nan;
    legacy.Worlds->push_back(LegacyEntry("W", WriteLegacyWorld(o), 0));
  }
  ASSERT_EQ(FirstStart(WriteWorldList(legacy)).Worlds->size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const PlayerJSON p = *World(int(i)).player;
    EXPECT_EQ(p.health, cases[i].health);
    EXPECT_EQ(p.food, cases[i].food);
    EXPECT_EQ(p.camera_size, 5);
    EXPECT_EQ(p.x_pos_player, p.x_pos_spawn_point);
  }
}

// The legacy worlds are translated again when the list file is lost; the
// world files still there are never written over.
TEST_F(LegacyTranslationTest, TranslatingAgainNeverWritesOverAWorldThatExists) {
  // Not a valid world on purpose: a file that exists blocks its number, whatever it contains.
  dir.Write("_WorldData_0.dat", "mine");
  dir.Write("_WorldData_2.dat", "also mine");
  WorldJSONformList legacy;
  legacy.Worlds =
      std::vector<WorldJSONform>{LegacyEntry("Old A", WriteLegacyWorld(RichWorld()), 0),
                                 LegacyEntry("Old B", WriteLegacyWorld(RichWorld()), 0)};
  const WorldJSONformList list = FirstStart(WriteWorldList(legacy));
  ASSERT_EQ(list.Worlds->size(), 2u);
  // With 0 and 2 taken the new worlds go to 1 and 3, filling the gap first, and worldIndex moves
  // past the highest number used.
  EXPECT_EQ((*list.Worlds)[0].world_index, 1);
  EXPECT_EQ((*list.Worlds)[1].world_index, 3);
  EXPECT_EQ(list.worldIndex, 4);
  EXPECT_EQ(dir.Read("_WorldData_0.dat"), "mine");
  EXPECT_EQ(dir.Read("_WorldData_2.dat"), "also mine");
  EXPECT_EQ(World(3), ExpectedRichWorld());
}

TEST_F(LegacyTranslationTest, AnUnreadableLegacyListLeavesAnEmptyListAndThePreferenceAlone) {
  const WorldJSONformList list = FirstStart("not json at all");
  // A list file is written even though nothing could be translated.
  EXPECT_EQ(WriteWorldList(list), R"({"worldIndex":0,"Worlds":[]})");
  dir.ResetPreferences();
  EXPECT_EQ(dir.prefs().GetString("WorldJSON"), "not json at all");
}

}  // namespace
