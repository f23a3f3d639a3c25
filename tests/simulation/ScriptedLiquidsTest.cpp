// The real game on the starting island, played with buckets: water poured
// beside the chest runs off the island's edge, stops at the floor of the
// world and drains when scooped; the chest and what it holds stay; a world
// saved mid-flow and opened again flows on and drains the same way.

#include <map>
#include <string>
#include <utility>

#include "support/ScriptedGame.h"

namespace {

class ScriptedLiquidsTest : public ScriptedGameTest {
 protected:
  // Water poured from the hand just right of the chest at (1, 0.5).
  static constexpr const char* kPour = R"(give "Water Bucket" 1
frames 1
world-down 1.5 0.5
pointer-up
frames 2
expect hand.item == "Empty Bucket"
)";
  static constexpr const char* kScoop = R"(world-down 1.5 0.5
pointer-up
frames 2
expect hand.item == "Water Bucket"
)";

  using Cells = std::map<std::pair<float, float>, engine::JsonValue>;
  Cells LiquidsOf(const engine::JsonValue& dump) {
    Cells out;
    for (const engine::JsonValue& c : dump.Find("liquids")->AsArray())
      out[{float(c.Find("x")->AsNumber()), float(c.Find("y")->AsNumber())}] = c;
    return out;
  }
  // The whole flow: the source, four cells over the grass and sand to the
  // island's edge, and the fall from there down to the floor of the world.
  void ExpectTheWholeFlow(const engine::JsonValue& dump) {
    const Cells cells = LiquidsOf(dump);
    EXPECT_EQ(cells.size(), 1u + 4u + 41u);
    ASSERT_TRUE(cells.count({1.5f, 0.5f}));
    EXPECT_TRUE(cells.at({1.5f, 0.5f}).Find("is_source")->AsBool());
    for (int k = 1; k <= 4; ++k) {
      auto it = cells.find({1.5f + 0.5f * float(k), 0.5f});
      ASSERT_NE(it, cells.end()) << k;
      EXPECT_EQ(it->second.Find("index")->AsInt(), k);
      EXPECT_EQ(it->second.Find("direction")->AsInt(), 1);
    }
    for (float y = 0; y >= -20; y -= 0.5f) {
      auto it = cells.find({3.5f, y});
      ASSERT_NE(it, cells.end()) << y;
      EXPECT_EQ(it->second.Find("index")->AsInt(), 0) << "falling";
    }
    EXPECT_FALSE(cells.count({1.0f, 0.5f})) << "the chest holds the water back";
  }
  engine::JsonValue SavedWorld() {
    auto parsed = engine::ParseJson(Read("_WorldData_0.dat"));
    auto* world = std::get_if<engine::JsonValue>(&parsed);
    EXPECT_TRUE(world) << Read("_WorldData_0.dat");
    return world ? *world : engine::JsonValue();
  }
};

TEST_F(ScriptedLiquidsTest, WaterRunsOffTheIslandStopsAtTheFloorAndDrainsWhenScooped) {
  const int code = RunOnNewWorld("A", std::string("wait 1\n") + kPour + R"(wait 20
dump $DIR/poured.json
wait 20
dump $DIR/later.json
expect blocks.Chest == 1
pause
)" + kScoop + R"(wait 16
expect liquids.length == 0
)");
  ASSERT_EQ(code, 0) << Errors();
  ExpectTheWholeFlow(Dump("poured.json"));
  EXPECT_EQ(Dump("later.json").Find("liquids")->Size(), 46u) << "it never grows past the floor";

  // The chest beside the source stands, with what it held.
  const engine::JsonValue world = SavedWorld();
  const auto& chests = world.Find("chests")->AsArray();
  ASSERT_EQ(chests.size(), 1u);
  const auto& slots = chests[0].Find("slots")->AsArray();
  ASSERT_GE(slots.size(), 3u);
  EXPECT_EQ(slots[0].Find("itemName")->AsString(), "Apple");
  EXPECT_EQ(slots[0].Find("amount")->AsInt(), 3);
  EXPECT_EQ(slots[1].Find("itemName")->AsString(), "Torch");
  EXPECT_EQ(slots[1].Find("amount")->AsInt(), 4);
  EXPECT_EQ(slots[2].Find("itemName")->AsString(), "Stick");
  EXPECT_EQ(slots[2].Find("amount")->AsInt(), 4);
}

TEST_F(ScriptedLiquidsTest, AWorldSavedMidFlowFlowsOnWhenOpenedAgainAndDrainsWhenScooped) {
  ASSERT_EQ(RunOnNewWorld("A", std::string("wait 1\n") + kPour + R"(wait 2.5
dump $DIR/saved.json
pause
quit
)"),
            0)
      << Errors();
  const size_t saved = Dump("saved.json").Find("liquids")->Size();
  ASSERT_GT(saved, 5u) << "over the edge";
  ASSERT_LT(saved, 40u) << "still falling";
  EXPECT_EQ(SavedWorld().Find("liquids")->Size(), saved);

  // Opened again with long frames: the cells' ticks catch up.
  ASSERT_EQ(RunGame(std::string(R"(wait 40
dump $DIR/reopened.json
)") + kScoop + R"(wait 30
expect liquids.length == 0
pause
)",
                    {"--world", "0", "--frame-time", "0.25"}),
            0)
      << Errors();
  ExpectTheWholeFlow(Dump("reopened.json"));
  EXPECT_EQ(SavedWorld().Find("liquids")->Size(), 0u);
}

}  // namespace
