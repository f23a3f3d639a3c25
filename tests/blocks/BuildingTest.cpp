// A tap in the world with the hand: the grid cell it aims at, reach and floor,
// what the cell may hold, liquids scooped and built over, mobs hit.

#include <string>
#include <vector>

#include "BlocksFixture.h"
#include "simulation/WaterManager.h"
#include "mobs/MobManager.h"
#include "platform/render/Camera.h"

namespace blocks_test {
namespace {

class BuildingTest : public BlocksTest {
 protected:
  engine::Entity* Liquid(const char* kind, engine::Vector2 at, bool isSource) {
    const auto* tmpl = Load(std::string("Liquids/") + kind);
    engine::Entity* e = engine::Instantiate(*tmpl, {at.x, at.y, 0}, tmpl->rotation(), liquids);
    e->SetName(kind);
    e->GetComponent<LiquidManager>()->isSource = isSource;
    return e;
  }
  engine::Entity* Mob(engine::Vector2 at) {
    engine::Entity* mob = scene.CreateEntity("Pig");
    mob->SetLayer(13);
    mob->SetPosition({at.x, at.y, 0});
    auto* body = mob->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    mob->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    mob->AddComponent<MobManager>()->mob_health = 20;
    return mob;
  }
  // Tap and let the frame end, so what was removed is gone.
  void TapAt(engine::Vector2 p) {
    hand->Tap(p);
    Frame();
  }
};

TEST_F(BuildingTest, TheTappedPointRoundsToTheCellHalfwayToEven) {
  const std::pair<engine::Vector2, engine::Vector2> cases[] = {
      {{0.25f, 0.74f}, {0, 0.5f}},      {{0.75f, 0.75f}, {1, 1}},   {{-0.25f, 0}, {0, 0}},
      {{0.26f, -0.26f}, {0.5f, -0.5f}}, {{1.25f, -0.75f}, {1, -1}}, {{-0.75f, 2.3f}, {-1, 2.5f}},
  };
  for (auto [point, cell] : cases)
    EXPECT_EQ(BuildManager::CellOf(point), cell) << point.x << "," << point.y;
}

TEST_F(BuildingTest, ABlockIsPlacedWithinReachAndAboveTheFloorTakingOneItem) {
  const Block* dirt = FindBlock("Dirt");
  Hold(dirt, 10);
  TapAt({1.5f, -1.0f});  // 1.80 away
  engine::Entity* placed = At(blocks, {1.5f, -1});
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->name(), "Dirt");
  EXPECT_EQ(placed->position().z, 0);
  EXPECT_EQ(placed->GetComponent<BlockManager>()->block, dirt);
  EXPECT_EQ(slot->amount, 9);

  TapAt({1.5f, 1.5f});  // 2.12 away
  TapAt({-2.5f, 0});
  EXPECT_EQ(Children(blocks).size(), 1u);
  EXPECT_EQ(slot->amount, 9);

  // Nothing is built below -20, even within reach.
  player->SetPosition({0, -19.5f, 0});
  TapAt({0.5f, -20.5f});
  TapAt({0.5f, -19.75f});  // rounds to -20: still allowed
  EXPECT_EQ(Children(blocks).size(), 2u);
  EXPECT_NE(At(blocks, {0.5f, -20}), nullptr);
}

TEST_F(BuildingTest, WhatTheCellHoldsDecidesThePlacement) {
  struct Case {
    const char* what;
    const char* held;
    const char* inCell;  // a block, "Water" (flowing), "Player" or nothing
    bool placed;
    float z;
  } cases[] = {
      {"normal into an empty cell", "Dirt", nullptr, true, 0},
      {"normal in front of a wall", "Dirt", "DirtWall", true, 0},
      {"normal onto a solid block", "Dirt", "Stone", false, 0},
      {"normal into flowing water", "Dirt", "Water", true, 0},
      {"wall into an empty cell", "StoneWall", nullptr, true, 0.5f},
      {"wall onto a wall", "StoneWall", "DirtWall", false, 0},
      {"wall into water", "StoneWall", "Water", true, 0.5f},
      {"special in front of a wall", "WoodplankStairsLeft", "DirtWall", true, 0},
      {"special onto a solid block", "WoodplankStairsLeft", "Stone", false, 0},
      {"into the player's own cell", "Dirt", "Player", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    for (engine::Entity* e : Children(liquids)) scene.Destroy(e);
    Frame();
    engine::Vector2 cell{1, 0.5f};
    if (c.inCell && std::string(c.inCell) == "Player") {
      cell = {0, 0};
    } else if (c.inCell && std::string(c.inCell) == "Water") {
      Liquid("Water", cell, false);
    } else if (c.inCell) {
      const Block* b = FindBlock(c.inCell);
      Place(c.inCell, {cell.x, cell.y, b->isWall ? 0.5f : 0});
    }
    Frame();
    const size_t before = Children(blocks).size();
    Hold(Find(c.held), 5);
    TapAt(cell);
    EXPECT_EQ(Children(blocks).size(), before + (c.placed ? 1 : 0));
    EXPECT_EQ(slot->amount, c.placed ? 4 : 5);
    if (c.placed) {
      engine::Entity* newest = Children(blocks).back();
      EXPECT_EQ(newest->position(), engine::Vector3(cell.x, cell.y, c.z));
      // Stairs placed right of the player face right.
      const std::string made =
          c.held == std::string("WoodplankStairsLeft") ? "WoodplankStairsRight" : c.held;
      EXPECT_EQ(newest->GetComponent<BlockManager>()->block->name, made);
    }
    // Building into a liquid always washes it out.
    if (c.inCell && std::string(c.inCell) == "Water") {
      EXPECT_TRUE(Children(liquids).empty());
    }
  }
}

TEST_F(BuildingTest, AnEmptyBucketScoopsOnlySources) {
  const Item* empty = Find("Empty Bucket");
  struct Case {
    const char* kind;
    bool isSource;
    const char* after;
  } cases[] = {
      {"Water", true, "Water Bucket"},
      {"Lava", true, "Lava Bucket"},
      {"Water", false, "Empty Bucket"},
      {"Lava", false, "Empty Bucket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.isSource ? " source" : " flowing"));
    for (engine::Entity* e : Children(liquids)) scene.Destroy(e);
    Liquid(c.kind, {1, 0}, c.isSource);
    Hold(empty, 1);
    TapAt({1.1f, 0.1f});
    EXPECT_EQ(slot->item->name, c.after);
    EXPECT_EQ(slot->amount, 1);
    EXPECT_EQ(Children(liquids).size(), c.isSource ? 0u : 1u);
  }
}

TEST_F(BuildingTest, AMobIsHitAtMostOnceInHalfASecond) {
  engine::Entity* mob = Mob({1, 0.5f});
  auto* body = mob->GetComponent<engine::Rigidbody2D>();
  Frame();
  Hold(FindBlock("Dirt"), 5);
  TapAt({1, 0.5f});
  EXPECT_FALSE(hand->canAttack);
  EXPECT_GT(body->velocity().x, 0);  // knocked away from the player, and up
  EXPECT_GT(body->velocity().y, 0);
  EXPECT_EQ(slot->amount, 5);  // a hit places nothing
  auto* health = mob->GetComponent<MobManager>();
  EXPECT_EQ(health->GetHealth(), 18);  // anything but a sword hits for 2
  body->SetVelocity({});
  mob->SetPosition({1, 0.5f, 0});

  // 0.3 s later the mob is no target: the tap goes on to building, and the
  // mob's own collider keeps the cell taken.
  for (int i = 0; i < 4; ++i) Frame();  // 0.25 s
  hand->Tap({1, 0.5f});
  EXPECT_FALSE(hand->canAttack);
  EXPECT_EQ(body->velocity().x, 0);
  EXPECT_EQ(slot->amount, 5);
  Frames(4);  // past 0.5 s from the hit
  EXPECT_TRUE(hand->canAttack);

  // From the left of the player the knock-back goes left; a sword wears.
  Tool sword;
  sword.name = "Blade";
  sword.tool = EffectiveTool::sword;
  sword.effectivness = 7;
  Hold(&sword, 30);
  mob->SetPosition({-1, 0.5f, 0});
  Frame();
  TapAt({-1, 0.5f});
  EXPECT_LT(body->velocity().x, 0);
  EXPECT_EQ(slot->amount, 29);
  EXPECT_EQ(health->GetHealth(), 11);  // a sword hits for its effectiveness
}

TEST_F(BuildingTest, ATouchOnTheGameViewTapsTheCellUnderIt) {
  engine::Entity* cam = scene.CreateEntity("Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  Hold(FindBlock("Dirt"), 3);
  const engine::Vector3 screen = camera->WorldToScreenPoint({1.1f, -0.4f, 0});
  engine::Input::InjectPointerDown(screen.x, screen.y);
  Frame();
  engine::Input::InjectPointerUp();
  Frame();
  EXPECT_NE(At(blocks, {1, -0.5f}), nullptr);
  EXPECT_EQ(slot->amount, 2);
  // Holding the finger down is no new touch.
  engine::Input::InjectPointerDown(screen.x, screen.y - 40);
  Frames(3);
  engine::Input::InjectPointerUp();
  Frame();
  EXPECT_EQ(slot->amount, 1);
}

TEST_F(BuildingTest, ATouchThatBuildsBreaksNeitherTheWallBehindNorTheNewBlock) {
  engine::Entity* cam = scene.CreateEntity("Camera");
  cam->SetTag("MainCamera");
  cam->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  engine::Entity* wall = Place("DirtWall", {1, 0.5f, 0.5f});
  Hold(FindBlock("Dirt"), 3);
  const engine::Vector3 screen = camera->WorldToScreenPoint({1, 0.5f, 0});
  engine::Input::InjectPointerDown(screen.x, screen.y);
  Frame();
  ASSERT_EQ(Children(blocks).size(), 2u);
  engine::Entity* built = Children(blocks).back();
  ASSERT_EQ(built->name(), "Dirt");
  EXPECT_FALSE(wall->GetComponent<BlockManager>()->isBreaking);
  Frames(20);  // longer than either takes to break
  EXPECT_FALSE(built->destroyPending());
  EXPECT_FALSE(built->GetComponent<BlockManager>()->isBreaking);
  EXPECT_FALSE(wall->destroyPending());
  engine::Input::InjectPointerUp();
  Frame();
  // The next touch breaks the new block.
  engine::Input::InjectPointerDown(screen.x, screen.y);
  Frame();
  EXPECT_TRUE(built->GetComponent<BlockManager>()->isBreaking);
  EXPECT_EQ(slot->amount, 2);
}

}  // namespace
}  // namespace blocks_test
