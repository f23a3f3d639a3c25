// Breaking by press-and-hold: how long it takes with what in hand, tool wear,
// what drops, the crack overlay and its stages, reach and cancelling.

#include <optional>
#include <string>
#include <vector>

#include "BlocksFixture.h"
#include "blocks/AlternativeDropBlockManager.h"
#include "blocks/LeavesBlockManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace blocks_test {
namespace {

// Records with round numbers for the fixture's frames of 1/16 s. Hardness 2 takes two seconds by
// hand, 32 frames; the pick's effectivness of 4 cuts that to half a second, 8 frames.
class BlockBreakingTest : public BlocksTest {
 protected:
  void SetUp() override {
    BlocksTest::SetUp();
    rock.name = "Rock";
    rock.hardness = 2;
    rock.effectiveTool = EffectiveTool::pickaxe;
    rock.dropWithoutEffectiveTool = false;
    pick.name = "Pick";
    pick.tool = EffectiveTool::pickaxe;
    pick.effectivness = 4;
    pick.stackLimit = 1;
    // Copied from the pick, so only its name and its kind of tool differ; a difference in break
    // time then comes from the kind alone.
    axe = pick;
    axe.name = "Chopper";
    axe.tool = EffectiveTool::axe;
  }

  // Frames from the press until the block is gone; nullopt if it outlasts `limit`.
  std::optional<int> FramesToBreak(engine::Entity* block, int limit = 100) {
    // The reference turns empty once the entity is destroyed, which is how the loop sees the
    // break. A raw pointer would dangle.
    Ref<engine::Entity> alive(block);
    // Press runs its own frame before it calls OnMouseDown, so that frame is not in the count.
    Press(block);
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (!alive) return i;
    }
    return std::nullopt;
  }
  template <class T>
  using Ref = engine::Ref<T>;

  Block rock;
  Tool pick, axe;
};

// Each row checks time and wear together. Any tool loses one point per break, 10 to 9, even when
// it does not speed up the work; the twig is no tool and stays at 5.
TEST_F(BlockBreakingTest, BreakTimeFollowsTheHandAndAnyToolWears) {
  Block soft = rock;
  // With no hardness to work off, the block is gone in the first frame after the press.
  soft.hardness = 0;
  Item stick;
  stick.name = "Twig";
  struct Case {
    const char* what;
    const Block* block;
    const Item* held;
    int amount;
    int frames;      // of 1/16 s
    int wornAmount;  // slot amount afterwards
  } cases[] = {
      {"by hand", &rock, nullptr, 0, 32, 0},
      {"matching tool, effectivness 4", &rock, &pick, 10, 8, 9},
      {"tool of another kind", &rock, &axe, 10, 32, 9},
      {"an item that is no tool", &rock, &stick, 5, 32, 5},
      {"hardness 0", &soft, nullptr, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hold(c.held, c.amount);
    engine::Entity* block = PlaceOwn(c.block, {1, 0, 0});
    Frame();
    EXPECT_EQ(FramesToBreak(block), c.frames);
    EXPECT_EQ(slot->amount, c.wornAmount);
    Release();
  }
}

// Changes the tool in the middle of a break, so a duration fixed at the press would fail here.
TEST_F(BlockBreakingTest, TheRateIsDecidedEveryFrame) {
  Hold(nullptr, 0);
  engine::Entity* block = PlaceOwn(&rock, {1, 0, 0});
  Frame();
  Ref<engine::Entity> alive(block);
  Press(block);
  Frames(16);  // one second by hand: half done
  EXPECT_FLOAT_EQ(block->GetComponent<BlockManager>()->currentHardness, 1);
  // The slot is set directly, since Hold would run a frame of its own and upset the count. One
  // hardness is left, and 4 x 1/16 takes off 0.25 a frame: four frames.
  slot->setItem(&pick);
  slot->setAmount(5);
  Frames(4);  // the rest at four times the speed
  EXPECT_FALSE(alive);
}

TEST_F(BlockBreakingTest, ReleasingOrSlidingOffRestoresTheFullHardness) {
  engine::Entity* block = PlaceOwn(&rock, {1, 0, 0});
  Frame();
  auto* manager = block->GetComponent<BlockManager>();
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    Press(block);
    // Ten frames by hand take off 0.625 and leave 1.375, so the block is well begun but not
    // broken.
    Frames(10);
    EXPECT_TRUE(manager->isBreaking);
    EXPECT_LT(manager->currentHardness, 2);
    if (way == 0) manager->OnMouseUp();
    if (way == 1) manager->OnMouseExit();
    if (way == 2) Release();  // the finger simply lifts
    // After OnMouseUp and OnMouseExit no frame has run yet, so the calls themselves must stop the
    // break and restore the hardness.
    EXPECT_FALSE(manager->isBreaking);
    EXPECT_EQ(manager->currentHardness, 2);
    Release();
  }
  // The next break starts from the beginning.
  Hold(&pick, 3);
  // Eight is the pick's full time for hardness 2; leftover progress from the three attempts would
  // make it shorter.
  EXPECT_EQ(FramesToBreak(block), 8);
}

// Goes through injected pointer positions and a camera, not through direct calls on the block, so
// finding the block under the finger is tested too.
TEST_F(BlockBreakingTest, AFingerSlidOntoTheNextBlockBreaksThatOne) {
  engine::Entity* cam = scene.CreateEntity("Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  Ref<engine::Entity> first(PlaceOwn(&rock, {1, 0, 0}));
  // Half a unit below the first, so the two half-unit colliders touch and the finger passes
  // straight from one to the other.
  Ref<engine::Entity> second(PlaceOwn(&rock, {1, -0.5f, 0}));
  Hold(&pick, 10);
  const engine::Vector3 a = camera->WorldToScreenPoint({1, 0, 0});
  const engine::Vector3 b = camera->WorldToScreenPoint({1, -0.5f, 0});
  engine::Input::InjectPointerDown(a.x, a.y);
  Frames(4);                           // half of the first block
  EXPECT_EQ(first->childCount(), 1u);  // one crack for the press and the entry
  // The pointer moves without being lifted; the second block must start on entry alone, with no
  // new press.
  engine::Input::InjectPointerMove(b.x, b.y);
  Frame();
  auto* firstManager = first->GetComponent<BlockManager>();
  EXPECT_FALSE(firstManager->isBreaking);
  EXPECT_EQ(firstManager->currentHardness, 2);
  EXPECT_TRUE(second->GetComponent<BlockManager>()->isBreaking);
  // Half a second with the pick, enough for the whole second block. The first must still stand, as
  // its progress was reset.
  Frames(8);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  engine::Input::InjectPointerUp();
  Frame();
}

// Values sit on both sides of several limits: 0.905 is still stage 0 and 0.9 already stage 1, so a
// limit belongs to the later stage. -1 stands for no crack yet, and a share below 0 stays at stage
// 9.
TEST_F(BlockBreakingTest, CrackStagesByTheRemainingShare) {
  const std::pair<float, int> bands[] = {
      {1.0f, -1}, {0.975f, -1}, {0.97f, 0}, {0.905f, 0}, {0.9f, 1}, {0.85f, 1},
      {0.8f, 2},  {0.75f, 2},   {0.7f, 3},  {0.61f, 3},  {0.6f, 4}, {0.5f, 5},
      {0.45f, 5}, {0.4f, 6},    {0.3f, 7},  {0.25f, 7},  {0.2f, 8}, {0.15f, 8},
      {0.1f, 9},  {0.05f, 9},   {0.0f, 9},  {-0.5f, 9}};
  for (auto [f, stage] : bands) EXPECT_EQ(BlockManager::CrackStage(f), stage) << f;
}

TEST_F(BlockBreakingTest, TheOverlaySitsJustInFrontAndStepsThroughTheStages) {
  engine::Entity* block = Place("Dirt", {1, 0.5f, 0});  // hardness 0.75
  Frame();
  auto* manager = block->GetComponent<BlockManager>();
  Press(block);
  // Must hold before the loop below, which indexes all ten.
  ASSERT_EQ(manager->destroyPhases.size(), 10u);
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(manager->destroyPhases[i],
              engine::Resources::Load<engine::Sprite>("Sprites/BlockBreaking/destroy_stage_" +
                                                      std::to_string(i)));
  // Pressed and entered by one touch: still one overlay.
  manager->OnMouseEnter();
  ASSERT_EQ(block->childCount(), 1u);
  engine::Entity* overlay = manager->destroyTexture.get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->parent(), block);
  // The small negative z puts the crack in front of the block's face without a visible gap.
  EXPECT_EQ(overlay->position(), engine::Vector3(1, 0.5f, -0.00001f));
  EXPECT_EQ(block->GetComponent<engine::SpriteRenderer>()->material, manager->breakingMaterial);
  auto* crack = overlay->GetComponent<engine::SpriteRenderer>();
  // Six frames by hand take 0.375 off 0.75. The remaining share of 0.5 falls in stage 5.
  Frames(6);  // 0.375 of 0.75 left: f = 0.5
  EXPECT_FLOAT_EQ(manager->currentHardness / manager->hardness, 0.5f);
  EXPECT_EQ(crack->sprite, manager->destroyPhases[5]);
  Release();
  // Letting go removes the overlay entity and gives the block its normal material back.
  EXPECT_EQ(block->childCount(), 0u);
  EXPECT_EQ(block->GetComponent<engine::SpriteRenderer>()->material, manager->normalMaterial);
}

// The player stands at the origin, so each position is also the offset. The limit is inclusive, as
// exactly 2 reacts, and is measured in three dimensions: (2, 0, 0.5) is about 2.06 away and does
// not.
TEST_F(BlockBreakingTest, OnlyBlocksWithinTwoUnitsReactToAPress) {
  struct Case {
    engine::Vector3 at;
    bool reacts;
  } cases[] = {
      {{2, 0, 0}, true},       {{0, -2, 0}, true},
      {{2.5f, 0, 0}, false},   {{1.5f, 1.5f, 0}, false},  // 2.12 away
      {{2, 0, 0.5f}, false},                              // a wall's depth counts
      {{1.5f, 1, 0.5f}, true},                            // 1.87 away
  };
  for (const Case& c : cases) {
    engine::Entity* block = PlaceOwn(&rock, c.at);
    Frame();
    Press(block);
    EXPECT_EQ(block->GetComponent<BlockManager>()->isBreaking, c.reacts)
        << c.at.x << "," << c.at.y << "," << c.at.z;
    Release();
    // Each case clears its block away, so the next one starts with an empty scene around the
    // player.
    scene.Destroy(block);
    Frame();
  }
}

// The rock drops only for a matching tool, while the loose block, otherwise the same, drops for
// any hand.
TEST_F(BlockBreakingTest, WhatDropsFollowsTheBlockRuleAndTheHand) {
  Block loose = rock;
  loose.name = "Loose";
  loose.dropWithoutEffectiveTool = true;
  struct Case {
    const char* what;
    const Block* block;
    const Item* held;
    std::vector<std::string> drops;
  } cases[] = {
      {"needs the tool, by hand", &rock, nullptr, {}},
      {"needs the tool, wrong tool", &rock, &axe, {}},
      {"needs the tool, matching tool", &rock, &pick, {"Rock"}},
      {"drops by hand", &loose, nullptr, {"Loose"}},
      {"drops with any tool", &loose, &axe, {"Loose"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops of the previous case would be counted again. Dropped() passes over entities waiting to
    // be destroyed.
    for (DroppedItem* d : Dropped()) scene.Destroy(d->entity());
    Hold(c.held, 5);
    engine::Entity* block = PlaceOwn(c.block, {1, 0, 0});
    Frame();
    // Holds if the block broke within 100 frames; the slowest case needs 32.
    ASSERT_TRUE(FramesToBreak(block));
    EXPECT_EQ(DroppedNames(), c.drops);
    Release();
  }
}

// The break uses up the last point and empties the slot. The drop must still be decided by the
// pick that did the work, or the rock would give nothing.
TEST_F(BlockBreakingTest, AToolOnItsLastPointStillCountsForTheDropOfThatBreak) {
  Hold(&pick, 1);
  engine::Entity* block = PlaceOwn(&rock, {1, 0, 0});
  Frame();
  ASSERT_EQ(FramesToBreak(block), 8);
  EXPECT_EQ(DroppedNames(), std::vector<std::string>{"Rock"});
  EXPECT_EQ(slot->item, nullptr);
  EXPECT_LE(slot->amount, 0);
}

TEST_F(BlockBreakingTest, BrokenCatalogueBlocksDropWhatTheirTemplatesSay) {
  // Grass gives dirt and stone gives cobblestone whatever is in hand; the sound plays.
  for (auto [name, drop] : {std::pair{"Grass", "Dirt"}, std::pair{"Stone", "Cobblestone"}}) {
    SCOPED_TRACE(name);
    for (DroppedItem* d : Dropped()) scene.Destroy(d->entity());
    Hold(nullptr, 0);
    engine::Entity* block = Place(name, {1, 0, 0});
    Frame();
    // These hardnesses come from the catalogue, so the limit is raised to 200 frames, 12.5
    // seconds.
    ASSERT_TRUE(FramesToBreak(block, 200));
    EXPECT_EQ(DroppedNames(), std::vector<std::string>{drop});
    Release();
  }
}

TEST_F(BlockBreakingTest, LeavesGiveSaplingsAndApplesByTheDraw) {
  LeavesBlockManager leaves;
  // Goes through all draws from 0 to 99: saplings come for 0 to 24, 25 in 100, and apples for 0 to
  // 10, 11 in 100.
  for (int r = 0; r < 100; ++r) {
    // Set back each round, because the end of the round before left it true.
    leaves.dropSapling = false;
    EXPECT_EQ(leaves.DropsSapling(r), r < 25) << r;
    EXPECT_EQ(LeavesBlockManager::DropsApple(r), r <= 10) << r;
    leaves.dropSapling = true;
    EXPECT_TRUE(leaves.DropsSapling(r)) << r;
  }
  // Broken for real: never the leaves themselves; with dropSapling always a sapling.
  for (int i = 0; i < 20; ++i) {
    for (DroppedItem* d : Dropped()) scene.Destroy(d->entity());
    engine::Entity* block = Place("Leaves", {1, 0, 0});
    // Forces the sapling, so only the apple is left to chance and each round gives one or two
    // drops, the sapling first.
    block->GetComponent<LeavesBlockManager>()->dropSapling = true;
    Frame();
    ASSERT_TRUE(FramesToBreak(block));
    const std::vector<std::string> names = DroppedNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0], "Sapling");
    EXPECT_LE(names.size(), 2u);
    if (names.size() == 2) {
      EXPECT_EQ(names[1], "Apple");
    }
    Release();
  }
}

}  // namespace
}  // namespace blocks_test
