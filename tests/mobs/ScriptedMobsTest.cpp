// The real game with mobs, played from scripts on worlds made from the
// starting island: saving and reopening mobs, a kill with a sword, a zombie's
// chase at night and the developers' spawn keys.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ScriptedGame.h"

namespace {

using engine::JsonValue;

struct StoredMob {
  const char* name;
  float x, y;
  int health;
};

// Each test writes its world first, plays it with RunGame and then judges the run by the JSON
// dumps its script made.
class ScriptedMobsTest : public ScriptedGameTest {
 protected:
  // World 0: the starting island by day or night, with these mobs stored.
  void WriteWorld(bool night, const std::vector<StoredMob>& stored) {
    std::ifstream in(std::string(BRUMORA_TEST_ASSETS) + "/resources/Worlds/skyblock.txt");
    auto parsed = engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}));
    // std::get throws if the parse gave an error instead of a value, so a broken island file ends
    // the test here.
    JsonValue world = std::get<JsonValue>(parsed);
    // settings and day are copies. The change has to be set back from the inside out, day into
    // settings and settings into world, or the file would keep the island's own time of day.
    JsonValue settings = *world.Find("settings");
    JsonValue day = *settings.Find("day_settings");
    day.Set("is_day", !night);
    settings.Set("day_settings", day);
    world.Set("settings", settings);
    JsonValue mobs = JsonValue::MakeArray();
    for (const StoredMob& m : stored) {
      JsonValue record = JsonValue::MakeObject();
      record.Set("mobName", m.name);
      record.Set("x_pos", m.x);
      record.Set("y_pos", m.y);
      record.Set("z_pos", 0);
      record.Set("health", m.health);
      mobs.Push(record);
    }
    // This replaces the whole list, so an empty one gives a world with no mobs, whatever the
    // island file holds.
    world.Set("mobs", mobs);
    Write("_WorldData_0.dat", world.Dump());
    Write("Data_Worlds.dat", R"({"worldIndex":1,"Worlds":[{"name":"A","world_index":0}]})");
  }
  JsonValue SavedWorld() {
    auto parsed = engine::ParseJson(Read("_WorldData_0.dat"));
    // Unlike WriteWorld, a bad parse here does not throw: the test is marked failed with the
    // file's text, and goes on with an empty value.
    auto* world = std::get_if<JsonValue>(&parsed);
    EXPECT_TRUE(world) << Read("_WorldData_0.dat");
    return world ? *world : JsonValue();
  }
  // Returns copies, in the order of the dump, so callers may pass a temporary dump and match the
  // result by index. A dump with no mobs entry gives an empty list.
  static std::vector<JsonValue> Alive(const JsonValue& dump) {
    std::vector<JsonValue> out;
    if (const JsonValue* mobs = dump.Find("mobs"))
      for (const JsonValue& m : mobs->AsArray())
        if (!m.Find("dead")->AsBool()) out.push_back(m);
    return out;
  }
};

TEST_F(ScriptedMobsTest, MobsComeBackWhereTheyWereWithTheirHealthAndADeadOneIsNotKept) {
  WriteWorld(true,
             {{"Pig", -2.5f, 1, 7}, {"Zombie", 3, 1.5f, 13}, {"Pig", 2, 1, 0}, {"Pig", -1, 1, 9}});
  // No frames are asked for between the second dump and the pause, so that dump can stand for the
  // positions the save should hold.
  ASSERT_EQ(RunGame("frames 1\ndump $DIR/loaded.json\nframes 60\ndump $DIR/saved.json\npause\n",
                    {"--world", "0"}),
            0)
      << Errors();
  const JsonValue loaded = Dump("loaded.json");
  // The dump lists dead mobs too, so all four are there after one frame; index 2 is the pig stored
  // with 0 health.
  ASSERT_EQ(loaded.Find("mobs")->Size(), 4u) << loaded.Dump();
  EXPECT_TRUE(loaded.AtPath("mobs.2.dead")->AsBool()) << "stored with no health: dead at once";
  EXPECT_EQ(Number(loaded, "mobs.2.health"), 0);

  // The save holds the three live mobs where they stood then, with their health.
  const std::vector<JsonValue> live = Alive(Dump("saved.json"));
  ASSERT_EQ(live.size(), 3u);
  const JsonValue saved = SavedWorld();
  const auto& records = saved.Find("mobs")->AsArray();
  ASSERT_EQ(records.size(), 3u) << saved.Find("mobs")->Dump();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i].Find("mobName")->AsString(), live[i].Find("name")->AsString());
    EXPECT_NEAR(records[i].Find("x_pos")->AsNumber(), live[i].Find("x")->AsNumber(), 1e-4);
    EXPECT_NEAR(records[i].Find("y_pos")->AsNumber(), live[i].Find("y")->AsNumber(), 1e-4);
    EXPECT_EQ(records[i].Find("health")->AsInt(), live[i].Find("health")->AsInt());
  }
  EXPECT_LT(records[0].Find("y_pos")->AsNumber(), 0.6) << "the pig fell onto the grass";

  // Opened again, they stand there still.
  ASSERT_EQ(RunGame("frames 1\ndump $DIR/reopened.json\n", {"--world", "0"}), 0) << Errors();
  const JsonValue reopened = Dump("reopened.json");
  const std::vector<JsonValue> again = Alive(reopened);
  ASSERT_EQ(again.size(), 3u) << reopened.Dump();
  // The stored healths 7, 13, 0 and 9 without the dead pig's 0.
  const int healths[] = {7, 13, 9};
  for (size_t i = 0; i < 3; ++i) {
    const JsonValue& m = again[i];
    EXPECT_NEAR(m.Find("x")->AsNumber(), live[i].Find("x")->AsNumber(), 1e-3);
    // Height gets ten times the slack of x, as a frame runs before the dump.
    EXPECT_NEAR(m.Find("y")->AsNumber(), live[i].Find("y")->AsNumber(), 1e-2);
    EXPECT_EQ(m.Find("health")->AsInt(), healths[i]);
  }
}

TEST_F(ScriptedMobsTest, APigKilledWithASwordFromTheHotBarLeavesItsDropForThePlayer) {
  // One hit of a new iron sword (6) kills a pig stored with 6. Its drop may be
  // none at all: then the same kill on the next seed.
  for (int seed = 1; seed <= 6; ++seed) {
    // Written anew for each seed, since the run before may have left its own save, with the pig
    // already killed.
    WriteWorld(false, {{"Pig", -0.8f, 0.75f, 6}});
    // The first dump is taken two frames after the hit, while body and drop are still there.
    // Holding A then brings the player to the drop, and 0.6 s and 1.5 s of waiting make 2.1 s,
    // past the 1.5 s a body lies.
    ASSERT_EQ(RunGame(R"(frames 2
give "Iron Sword" 251
frames 30
expect hand.item == "Iron Sword"
world-down -0.8 0.5
pointer-up
frames 2
dump $DIR/kill.json
key-down A
wait 0.6
key-up A
wait 1.5
dump $DIR/after.json
)",
                      {"--world", "0"}, seed),
              0)
        << Errors();
    const JsonValue kill = Dump("kill.json");
    ASSERT_TRUE(kill.AtPath("mobs.0.dead")->AsBool()) << kill.Dump();
    EXPECT_EQ(Number(kill, "hand.amount"), 250) << "the sword wears by one";
    if (kill.Find("dropped")->Size() == 0) continue;
    ASSERT_EQ(kill.AtPath("dropped.0.item")->AsString(), "Raw Porkchop");
    // The amount is random, so it is read from the first dump and must turn up in full in the
    // slots later.
    const int amount = int(Number(kill, "dropped.0.amount"));
    EXPECT_GE(amount, 1);

    const JsonValue after = Dump("after.json");
    EXPECT_EQ(after.Find("dropped")->Size(), 0u) << after.Dump();
    EXPECT_EQ(after.Find("mobs")->Size(), 0u) << "the body is gone";
    // Summed over all slots, so it does not matter which slot took the meat or whether it was
    // split.
    int porkchops = 0;
    for (const JsonValue& slot : after.Find("slots")->AsArray())
      if (slot.Find("item")->AsString() == "Raw Porkchop")
        porkchops += slot.Find("amount")->AsInt();
    EXPECT_EQ(porkchops, amount);
    // The first seed with a drop settles the test; FAIL is reached only if all six kills leave
    // nothing.
    return;
  }
  FAIL() << "no kill dropped anything";
}

TEST_F(ScriptedMobsTest, AtNightAZombieNoticesThePlayerHopsTheChestAndStrikes) {
  WriteWorld(true, {{"Zombie", 2, 1.5f, 20}});
  ASSERT_EQ(
      RunGame("frames 20\ndump $DIR/start.json\nwait 4\ndump $DIR/struck.json\n", {"--world", "0"}),
      0)
      << Errors();
  const JsonValue start = Dump("start.json"), struck = Dump("struck.json");
  EXPECT_EQ(Number(start, "player.health"), 20);
  EXPECT_LT(Number(struck, "mobs.0.x"), 0.6) << "over the chest at x 1, next to the player";
  // One strike takes 3, from 20 to 17. The four seconds leave room for more than one, so this is
  // an upper bound.
  EXPECT_LE(Number(struck, "player.health"), 17);
  // Daylight would burn 3 a second, about 12 over the wait, so an untouched 20 shows that the
  // stored night was loaded.
  EXPECT_EQ(Number(struck, "mobs.0.health"), 20) << "no daylight at night";
}

TEST_F(ScriptedMobsTest, SpawnKeysWorkOnlyWithTheDebugOptionAndTheInventoryKeyNeverSpawns) {
  WriteWorld(true, {});
  // One script serves both runs, so the --debug-keys option is the only difference between them.
  const std::string script = R"(frames 2
key-down I
frames 1
key-up I
frames 1
dump $DIR/inventory.json
key-down I
frames 1
key-up I
key-down T
frames 1
key-up T
key-down Z
frames 1
key-up Z
frames 1
dump $DIR/keys.json
)";
  ASSERT_EQ(RunGame(script, {"--world", "0"}), 0) << Errors();
  // Both dumps are read into values now, because the second run writes to the same file names.
  const JsonValue inventory = Dump("inventory.json"), plain = Dump("keys.json");
  EXPECT_EQ(inventory.AtPath("windows.0")->AsString(), "inventory");
  EXPECT_EQ(inventory.Find("mobs")->Size(), 0u);
  EXPECT_EQ(plain.Find("mobs")->Size(), 0u) << "no shortcut in a normal run";

  ASSERT_EQ(RunGame(script, {"--world", "0", "--debug-keys"}), 0) << Errors();
  EXPECT_EQ(Dump("inventory.json").Find("mobs")->Size(), 0u) << "I only opens the inventory";
  int pigs = 0, zombies = 0;
  // Kept in a named variable: the loop walks an array inside the dump, which a temporary would
  // take with it before the first step.
  const JsonValue spawned = Dump("keys.json");
  for (const JsonValue& m : spawned.Find("mobs")->AsArray())
    (m.Find("name")->AsString() == "Pig" ? pigs : zombies) += 1;
  EXPECT_EQ(pigs, 1);
  // One key press may bring one to three zombies, as a single call of the spawner does, but
  // exactly one pig.
  EXPECT_GE(zombies, 1);
  EXPECT_LE(zombies, 3);
}

}  // namespace
