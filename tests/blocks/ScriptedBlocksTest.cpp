// The real game on the starting island, played with a finger: a dirt block
// broken by hand and picked up, built back elsewhere, a torch against the
// new wall; every step read back from the dump and the saved world.

#include <string>

#include "support/ScriptedGame.h"

namespace {

class ScriptedBlocksTest : public ScriptedGameTest {};

TEST_F(ScriptedBlocksTest, BreakPickUpBuildAndLightOnTheStartingIsland) {
  // The player lands on the grass at (0, 0). Breaking it (it gives dirt)
  // drops the player onto the dirt below, which is broken next.
  const int code = RunOnNewWorld("A", R"(wait 1
expect blocks.Grass == 11
expect blocks.Dirt == 25
expect hand.item == null
world-down 0 0
wait 1.2
pointer-up
wait 1
expect blocks.Grass == 10
expect hand.item == "Dirt"
expect hand.amount == 1
world-down 0 -0.5
wait 0.5
expect blocks.Dirt == 25
wait 0.5
pointer-up
wait 1
expect blocks.Dirt == 24
expect hand.amount == 2
expect dropped.length == 0
dump $DIR/broken.json
# Two taps build a wall of the dirt at the rim of the hole.
world-down -0.5 0.5
pointer-up
frames 2
world-down -0.5 1
pointer-up
frames 2
expect blocks.Dirt == 26
expect hand.item == null
give Torch 1
frames 1
world-down 0 0.5
pointer-up
frames 2
expect blocks.Torch == 1
expect hand.item == null
dump $DIR/built.json
give "Water Bucket" 1
frames 1
world-down 0.5 0.5
pointer-up
frames 2
expect hand.item == "Empty Bucket"
pause
)");
  ASSERT_EQ(code, 0) << Errors();

  const engine::JsonValue broken = Dump("broken.json");
  EXPECT_LT(Number(broken, "camera.y"), 0) << "the camera follows the player down the hole";

  // The saved world holds the new wall and the torch leaning on it.
  auto parsed = engine::ParseJson(Read("_WorldData_0.dat"));
  auto* world = std::get_if<engine::JsonValue>(&parsed);
  ASSERT_TRUE(world) << Read("_WorldData_0.dat");
  int wall = 0, torches = 0;
  for (const engine::JsonValue& b : world->Find("blocks")->AsArray()) {
    const std::string name = b.Find("name")->AsString();
    const float x = float(b.Find("x_pos")->AsNumber()), y = float(b.Find("y_pos")->AsNumber());
    if (name == "Dirt" && x == -0.5f && (y == 0.5f || y == 1)) ++wall;
    if (name == "Torch") {
      ++torches;
      EXPECT_EQ(x, 0);
      EXPECT_EQ(y, 0.5f);
    }
    EXPECT_FALSE(x == 0 && (y == 0 || y == -0.5f)) << name << " where the hole is";
  }
  EXPECT_EQ(wall, 2);
  EXPECT_EQ(torches, 1);
  const auto& liquids = world->Find("liquids")->AsArray();
  ASSERT_EQ(liquids.size(), 1u);
  EXPECT_EQ(liquids[0].Find("name")->AsString(), "Water");
  EXPECT_EQ(liquids[0].Find("x_pos")->AsNumber(), 0.5);
  EXPECT_TRUE(liquids[0].Find("is_source")->AsBool());

  // Quitting sent the usage event once: two blocks broken, two walls, the
  // torch and the poured water built.
  EXPECT_EQ(Read("analytics.jsonl"),
            R"({"event":"Block information","values":{"Block destroyed":2,"Block builded":4}})"
            "\n");

  // Opened again, the source is a real cell: the empty bucket scoops it back up.
  ASSERT_EQ(RunGame(R"(frames 3
expect blocks.Torch == 1
expect hand.item == "Empty Bucket"
world-down 0.5 0.5
pointer-up
frames 2
expect hand.item == "Water Bucket"
pause
)",
                    {"--world", "0"}),
            0)
      << Errors();
  parsed = engine::ParseJson(Read("_WorldData_0.dat"));
  world = std::get_if<engine::JsonValue>(&parsed);
  ASSERT_TRUE(world);
  EXPECT_TRUE(world->Find("liquids")->AsArray().empty());
}

// A block placed under a finger that stays down is not then broken by it:
// a torch (on the seed that once threw its drop beside it, where it looked
// like a torch sunk into the grass), a sapling (which as a drop vanished after
// 90 seconds), dirt held for a second. The next touch breaks as ever.
TEST_F(ScriptedBlocksTest, AHeldTouchThatBuildsBreaksNothing) {
  const int code = RunOnNewWorld("A", R"(wait 1
give Torch 1
frames 1
world-down 1.5 0.5
frames 6
pointer-up
frames 30
expect blocks.Torch == 1
expect hand.item == null
expect dropped.length == 0
give Sapling 1
frames 1
world-down -0.5 0.5
frames 6
pointer-up
frames 30
expect blocks.Sapling == 1
expect dropped.length == 0
give Dirt 1
frames 1
world-down -1 0.5
wait 1
pointer-up
frames 30
expect blocks.Dirt == 26
expect hand.item == null
world-down -1 0.5
wait 1
pointer-up
frames 1
expect blocks.Dirt == 25
pause
)",
                                 6);
  ASSERT_EQ(code, 0) << Errors();
  const std::string saved = Read("_WorldData_0.dat");
  EXPECT_NE(saved.find(R"({"name":"Sapling","x_pos":-0.5,"y_pos":0.5,"z_pos":0})"),
            std::string::npos)
      << saved;
}

}  // namespace
