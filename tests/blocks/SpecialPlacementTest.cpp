// Blocks with their own placement rules: torches, beds, cacti, saplings,
// stairs and filled buckets, tapped from the hand or loaded from a world.

#include <string>
#include <vector>

#include "BlocksFixture.h"
#include "simulation/LavaManager.h"
#include "simulation/WaterManager.h"

namespace blocks_test {
namespace {

class SpecialPlacementTest : public BlocksTest {
 protected:
  void SetUp() override {
    BlocksTest::SetUp();
    player->SetPosition({-1, 1, 0});  // out of the way of the cells below
  }
  void Clear() {
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    for (engine::Entity* e : Children(liquids)) scene.Destroy(e);
    Frame();
  }
  // Blocks named by their catalogue name (or the path of a block's own
  // template) at cells relative to the target (0, 0).
  void Around(const std::vector<std::pair<std::string, engine::Vector2>>& neighbours) {
    for (const auto& [name, at] : neighbours) {
      if (name.find('/') == std::string::npos) {
        Place(name, {at.x, at.y, 0});
        continue;
      }
      const engine::EntityTemplate* tmpl = Load(name);
      engine::Instantiate(*tmpl, {at.x, at.y, 0}, tmpl->rotation(), blocks, &scene);
    }
    Frame();
  }
  // What the tap at the target cell (0, 0) left there, and the items left in hand.
  struct Outcome {
    std::string name;  // "" for nothing
    engine::Vector3 rotation;
    int inHand = 0;
  };
  Outcome TapTarget(const char* held, int amount = 5) {
    Hold(Find(held), amount);
    hand->Tap({0, 0});
    Frame();
    Outcome o;
    if (engine::Entity* e = At(blocks, {0, 0})) {
      o.name = e->name();
      o.rotation = e->eulerAngles();
    }
    o.inHand = slot->amount;
    return o;
  }
  static engine::Vector3 RotationOf(const char* path) { return Load(path)->rotation(); }
};

TEST_F(SpecialPlacementTest, TorchesStandBelowThenLeanRightThenLeft) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, engine::Vector2>> around;
    const char* tmpl;  // nullptr: refused
  } cases[] = {
      {"below and right", {{"Dirt", {0, -0.5f}}, {"Dirt", {0.5f, 0}}}, "Prefabs/Torches/TorchUp"},
      {"right and left", {{"Dirt", {0.5f, 0}}, {"Dirt", {-0.5f, 0}}}, "Prefabs/Torches/TorchLeft"},
      {"left only", {{"Stone", {-0.5f, 0}}}, "Prefabs/Torches/TorchRight"},
      {"only diagonal", {{"Stone", {0.5f, -0.5f}}}, nullptr},
      {"nothing near", {}, nullptr},
      {"on leaves", {{"Leaves", {0, -0.5f}}}, "Prefabs/Torches/TorchUp"},
      // The torch and the sapling stand on blocks of their own (alone they would drop).
      {"on a torch", {{"Stone", {0, -1}}, {"Prefabs/Torches/TorchUp", {0, -0.5f}}}, nullptr},
      {"beside a sapling", {{"Dirt", {0.5f, -0.5f}}, {"Prefabs/Plants/Sapling", {0.5f, 0}}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    Around(c.around);
    const Outcome o = TapTarget("Torch");
    if (!c.tmpl) {
      EXPECT_EQ(o.name, "");
      EXPECT_EQ(o.inHand, 5);
      EXPECT_EQ(Children(blocks).size(), c.around.size());  // the placement entity went too
      continue;
    }
    EXPECT_EQ(o.name, "Torch");
    EXPECT_EQ(o.rotation, RotationOf(c.tmpl));
    EXPECT_EQ(o.inHand, 4);
    engine::Entity* torch = At(blocks, {0, 0});
    EXPECT_TRUE(torch->CompareTag("Torch"));
    EXPECT_NE(torch->GetComponent<engine::Collider2D>(), nullptr);
  }
  // The three torch pictures lean three different ways.
  EXPECT_NE(RotationOf("Prefabs/Torches/TorchLeft"), RotationOf("Prefabs/Torches/TorchRight"));
  EXPECT_NE(RotationOf("Prefabs/Torches/TorchUp"), RotationOf("Prefabs/Torches/TorchLeft"));
}

TEST_F(SpecialPlacementTest, PlantsNeedTheirGroundAndBedsTwoFreeCells) {
  struct Case {
    const char* held;
    std::vector<std::pair<std::string, engine::Vector2>> around;
    bool placed;
  } cases[] = {
      {"Sapling", {{"Grass", {0, -0.5f}}}, true},
      {"Sapling", {{"Dirt", {0, -0.5f}}}, true},
      {"Sapling", {{"Stone", {0, -0.5f}}}, false},
      {"Sapling", {{"Sand", {0, -0.5f}}}, false},
      {"Sapling", {}, false},
      {"Cactus", {{"Sand", {0, -0.5f}}}, true},
      {"Cactus", {{"Sand", {0, -1}}, {"Cactus", {0, -0.5f}}}, true},
      {"Cactus", {{"Dirt", {0, -0.5f}}}, false},
      {"Bed", {{"Dirt", {0, -0.5f}}, {"Dirt", {0.5f, -0.5f}}}, true},
      {"Bed", {{"Dirt", {0, -0.5f}}, {"Dirt", {0.5f, 0}}}, false},
      {"Bed",
       {{"Dirt", {0, -0.5f}}, {"Dirt", {0.5f, -0.5f}}, {"Prefabs/Torches/TorchUp", {0.5f, 0}}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held) + " with " + std::to_string(c.around.size()) + " around");
    Clear();
    Around(c.around);
    const Outcome o = TapTarget(c.held);
    EXPECT_EQ(o.name, c.placed ? c.held : "");
    EXPECT_EQ(o.inHand, c.placed ? 4 : 5);
    if (c.placed) {
      EXPECT_EQ(At(blocks, {0, 0})->GetComponent<BlockManager>()->block, FindBlock(c.held));
    }
  }
}

TEST_F(SpecialPlacementTest, StairsFaceThePlayer) {
  struct Case {
    float playerX;
    const char* made;
  } cases[] = {
      {1, "WoodplankStairsLeft"}, {-1, "WoodplankStairsRight"}, {0, "WoodplankStairsRight"}};
  for (const char* held : {"WoodplankStairsLeft", "WoodplankStairsRight"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(held) + " with the player at " + std::to_string(c.playerX));
      Clear();
      player->SetPosition({c.playerX, 1, 0});
      const Outcome o = TapTarget(held);
      EXPECT_EQ(o.name, c.made);
      EXPECT_EQ(o.inHand, 4);
    }
  }
}

TEST_F(SpecialPlacementTest, FilledBucketsPourASourceAndComeBackEmpty) {
  for (auto [bucket, kind] :
       {std::pair{"Water Bucket", "Water"}, std::pair{"Lava Bucket", "Lava"}}) {
    SCOPED_TRACE(bucket);
    Clear();
    // A flowing cell there is replaced by the source.
    const auto* tmpl = Load(std::string("Liquids/") + kind);
    engine::Instantiate(*tmpl, {0, 0, 0}, tmpl->rotation(), liquids)->SetName(kind);
    Frame();
    const Outcome o = TapTarget(bucket, 1);
    EXPECT_EQ(o.name, "");
    EXPECT_EQ(slot->item, Find("Empty Bucket"));
    EXPECT_EQ(o.inHand, 1);
    const std::vector<engine::Entity*> cells = Children(liquids);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->name(), kind);
    EXPECT_EQ(cells[0]->position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(cells[0]->CompareTag("Fluid"));
    EXPECT_TRUE(cells[0]->GetComponent<LiquidManager>()->isSource);
    EXPECT_TRUE(Children(blocks).empty());
    // And the source can be scooped back up.
    hand->Tap({0.1f, 0.1f});
    Frame();
    EXPECT_EQ(slot->item, Find(bucket));
    EXPECT_TRUE(Children(liquids).empty());
  }
}

TEST_F(SpecialPlacementTest, LoadedPlacementsWorkTheirBlockOutOnTheFirstFrameAndTakeNothing) {
  Hold(Find("Torch"), 5);
  Around({{"Dirt", {0.5f, 0}}, {"Sand", {2, -0.5f}}});
  // As the loader does: the block's template under "Blocks", named after the block.
  Place("Torch", {0, 0, 0});
  Place("Cactus", {2, 0, 0});
  Place("WoodplankStairsLeft", {-2, 0, 0});  // saved facing left, player to its right
  Place("Sapling", {3, 0, 0});               // nothing below: refused
  player->SetPosition({-3, 1, 0});
  Frame();
  EXPECT_EQ(slot->amount, 5);
  EXPECT_EQ(At(blocks, {0, 0})->eulerAngles(), RotationOf("Prefabs/Torches/TorchLeft"));
  EXPECT_EQ(At(blocks, {2, 0})->name(), "Cactus");
  EXPECT_EQ(At(blocks, {-2, 0})->name(), "WoodplankStairsLeft");
  EXPECT_EQ(At(blocks, {3, 0}), nullptr);
  // Every placement entity is gone; only real blocks with colliders remain.
  for (engine::Entity* e : Children(blocks))
    EXPECT_NE(e->GetComponent<engine::Collider2D>(), nullptr) << e->name();
}

}  // namespace
}  // namespace blocks_test
