// The real game as a child process: the player runs off the starting island,
// falls into the void, dies and respawns, read back from the state dump.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "support/ScriptedGame.h"

namespace {

using ScriptedPlayerTest = ScriptedGameTest;

TEST_F(ScriptedPlayerTest, RunOffTheIslandFallDieAndRespawn) {
  // A jump clears the chest beside the start; the rest of the way is flat.
  const int code = RunOnNewWorld("A", R"(frames 30
dump $DIR/start.json
key-down D
wait 0.15
screenshot $DIR/running.png
wait 0.05
key-down W
frames 2
key-up W
wait 0.5
key-down W
frames 2
key-up W
wait 3
dump $DIR/off.json
key-up D
wait 1.5
dump $DIR/falling.json
wait 8
dump $DIR/dead.json
click Respawn
frames 30
dump $DIR/respawned.json
)");
  ASSERT_EQ(code, 0) << Errors();

  const engine::JsonValue start = Dump("start.json"), off = Dump("off.json"),
                          falling = Dump("falling.json"), dead = Dump("dead.json"),
                          back = Dump("respawned.json");
  ASSERT_TRUE(start.Find("player")) << start.Dump();
  const float ground = Number(start, "player.y");
  EXPECT_EQ(Number(start, "player.health"), 20);
  EXPECT_EQ(Number(start, "player.food"), 20);
  EXPECT_EQ(start.AtPath("player.dead")->AsBool(true), false);

  EXPECT_GT(Number(off, "player.x"), 4);  // past the island's edge
  EXPECT_LT(Number(off, "player.y"), ground - 10);

  EXPECT_LT(Number(falling, "player.y"), -30);  // the void hurts
  EXPECT_LT(Number(falling, "player.health"), 20);
  EXPECT_EQ(falling.AtPath("player.dead")->AsBool(true), false);

  EXPECT_LE(Number(dead, "player.health"), 0);
  EXPECT_EQ(dead.AtPath("player.dead")->AsBool(false), true);

  EXPECT_EQ(back.AtPath("player.dead")->AsBool(true), false);
  EXPECT_EQ(Number(back, "player.health"), 20);
  EXPECT_EQ(Number(back, "player.food"), 20);
  EXPECT_NEAR(Number(back, "player.x"), 0, 1e-3);  // the new world's spawn point
  EXPECT_NEAR(Number(back, "player.y"), ground, 0.05);

  EXPECT_GT(std::filesystem::file_size(Path("running.png")), 1000u);
}

// On the starting island: the player walks past its own torch to the tree,
// jumps there with the key held into the trunk, digs a shaft one block wide
// and two deep, drops into it and jumps inside it against its wall; every
// jump comes back down to the ground.
TEST_F(ScriptedPlayerTest, TorchesTreesAndShaftsDoNotHoldThePlayer) {
  const int code = RunOnNewWorld("A", R"(wait 1
give Torch 1
frames 1
world-down -0.5 0.5
pointer-up
frames 3
expect blocks.Torch == 1
key-down A
wait 1
expect player.x < -1.4
key-down W
frames 2
key-up W
frames 15
expect player.y > 1
key-up A
wait 1
expect player.y < 0.72
world-down -1 0
wait 1
pointer-up
world-down -1 -0.5
wait 0.9
pointer-up
frames 10
expect blocks.Grass == 10
expect blocks.Dirt == 24
key-down D
frames 11
key-up D
wait 1
expect player.y < -0.28
key-down A
frames 10
key-down W
frames 2
key-up W
frames 20
expect player.y > 0
frames 40
key-up A
frames 60
expect player.y < -0.28
)");
  EXPECT_EQ(code, 0) << Errors();
}

// The touch controls on the real screen: with the joystick on the right the
// jump button jumps, and on the death screen the keep-items label is a tap
// target like its box.
TEST_F(ScriptedPlayerTest, TheJumpButtonBesideTheJoystickAndTheKeepItemsLabelAnswerTaps) {
  // The starting world with 25 coins and the player over the void, beside it.
  std::string world = [] {
    std::ifstream in(BRUMORA_TEST_ASSETS "/resources/Worlds/skyblock.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  for (auto [from, to] : {std::pair{"\"coin_amount\":0", "\"coin_amount\":25"},
                          std::pair{"\"x_pos_player\":0", "\"x_pos_player\":6"}}) {
    const size_t at = world.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    world.replace(at, std::string(from).size(), to);
  }
  Write("_WorldData_0.dat", world);
  Write(
      "Data_Worlds.dat",
      R"({"worldIndex":1,"Worlds":[{"Name":"A","world_index":0,"gamemode":0,"Type":null,"JSON":null}]})");
  const int code = RunGame(R"script(frames 2
click SettingsButton
frames 1
click ControlType
frames 2
click-text "Joystick right"
frames 1
click "Close Button"
frames 1
give Dirt 3
wait 12
expect player.dead == true
click-text "Keep items (20 coins)"
frames 1
click Respawn
frames 60
expect player.dead == false
expect slots.0.item == "Dirt"
click Jump
frames 10
expect player.y > 1
expect player.x == 0
)script",
                           {"--world", "0"});
  EXPECT_EQ(code, 0) << Errors();
}

}  // namespace
