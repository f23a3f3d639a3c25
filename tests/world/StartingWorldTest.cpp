/*
 * Reads the starting world's text file and checks it twice: first that it parses, lacks no member
 * and equals its own rewritten text, then that it holds the expected player, settings, slots and
 * island. Each test loads the file afresh, so they share no state. The second test dereferences
 * the record and its members unchecked, so the first one's output explains a broken file best.
 * Layout checks go through a map from position to block name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "world/WorldFormat.h"

namespace {

// The starting world is kept in the exact text form. To change it, edit the
// file in any layout, then normalise it with `brumora --check-world FILE`.
const char kStartingWorld[] = BRUMORA_TEST_ASSETS "/resources/Worlds/skyblock.txt";

// A file that cannot be opened gives an empty string, which the first test reports together with
// the path.
std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Doubling turns half steps into whole numbers: -0.5 becomes -1 with remainder 0 and passes, while
// 0.25 becomes 0.5 and fails.
bool OnHalfGrid(float v) {
  return std::fmod(v * 2.0f, 1.0f) == 0.0f;
}

TEST(StartingWorldTest, IsACompleteWorldInExactForm) {
  const std::string text = ReadFile(kStartingWorld);
  ASSERT_FALSE(text.empty()) << kStartingWorld;
  const auto result = ReadWorld(text);
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  ASSERT_TRUE(result.record.has_value());
  EXPECT_EQ(MissingWorldMembers(*result.record), std::vector<std::string>{});
  EXPECT_EQ(WriteWorld(*result.record), text);  // byte for byte, no trailing newline
}

TEST(StartingWorldTest, StartsThePlayerAboveASmallIsland) {
  const New_WorldJSON world = *ReadWorld(ReadFile(kStartingWorld)).record;
  const PlayerJSON& p = *world.player;
  EXPECT_EQ(std::make_pair(p.x_pos_player, p.y_pos_player), std::make_pair(0.0f, 1.5f));
  EXPECT_EQ(std::make_pair(p.x_pos_camera, p.y_pos_camera), std::make_pair(0.0f, 1.5f));
  EXPECT_EQ(std::make_pair(p.x_pos_spawn_point, p.y_pos_spawn_point), std::make_pair(0.0f, 1.5f));
  EXPECT_EQ(p.camera_size, 5.0f);
  EXPECT_EQ(p.health, 20);
  EXPECT_EQ(p.food, 20);
  EXPECT_EQ(p.playmode, 0);
  EXPECT_EQ(*world.settings, (SettingsJSON{1, 1, 1, 2, false, false, 0, DayCycleJSON{0, true, 1}}));

  EXPECT_EQ(*world.slots, std::vector<SlotJSON>(36));  // 9 hot-bar and 27 bag slots, empty
  EXPECT_TRUE(world.furnaces->empty());
  EXPECT_TRUE(world.droppedItems->empty());
  EXPECT_TRUE(world.liquids->empty());
  EXPECT_TRUE(world.mobs->empty());

  ASSERT_EQ(world.chests->size(), 1u);
  std::vector<SlotJSON> chest(18);
  chest[0] = {"Apple", 3};
  chest[1] = {"Torch", 4};
  chest[2] = {"Stick", 4};
  EXPECT_EQ(world.chests->front().slots, chest);

  const std::set<std::string> names = {"Grass", "Dirt", "Stone", "Sand", "Wood", "Leaves"};
  std::map<std::pair<float, float>, std::string> cells;
  // The chest goes in first, so a block placed in its cell fails the duplicate check below.
  cells[{world.chests->front().x_pos, world.chests->front().y_pos}] = "Chest";
  for (const BlockJSON& b : *world.blocks) {
    EXPECT_TRUE(names.count(b.name.value_or(""))) << b.name.value_or("null");
    EXPECT_TRUE(OnHalfGrid(b.x_pos) && OnHalfGrid(b.y_pos)) << b.x_pos << ", " << b.y_pos;
    EXPECT_EQ(b.z_pos, 0.0f);
    // emplace returns false when the cell is already taken. Float keys compare exactly here
    // because multiples of one half have exact binary values.
    EXPECT_TRUE(cells.emplace(std::make_pair(b.x_pos, b.y_pos), *b.name).second)
        << "two blocks at " << b.x_pos << ", " << b.y_pos;
  }
  // The player lands on grass over two rows of dirt with stone below, and a
  // tree stands on the island.
  auto at = [&](float x, float y) { return cells.count({x, y}) ? cells[{x, y}] : ""; };
  EXPECT_EQ(at(0, 0), "Grass");
  EXPECT_EQ(at(0, -0.5f), "Dirt");
  EXPECT_EQ(at(0, -1), "Dirt");
  EXPECT_EQ(at(0, -1.5f), "Stone");
  // A free cell yields an empty string, so the joined text is empty only if all four cells around
  // the player's start at height 1.5 are free.
  EXPECT_EQ(at(0, 0.5f) + at(0, 1) + at(0, 1.5f) + at(0, 2), "");
  int wood = 0, sand = 0, leaves = 0;
  for (const auto& [cell, name] : cells) {
    wood += name == "Wood";
    sand += name == "Sand";
    leaves += name == "Leaves";
  }
  EXPECT_GE(wood, 3);
  EXPECT_LE(wood, 4);
  EXPECT_GE(sand, 2);
  EXPECT_GE(leaves, 4);
}

}  // namespace
