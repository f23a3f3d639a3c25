// Grass, saplings, cacti and leaves on the game's own templates and timers,
// and the blocks that rest on others popping off when those go.

#include <cmath>
#include <string>
#include <vector>

#include "blocks/BlocksFixture.h"
#include "blocks/LeavesBlockManager.h"
#include "blocks/LiquidCell.h"
#include "player/HealthManager.h"
#include "simulation/CactusManager.h"
#include "simulation/GrassGrow.h"
#include "simulation/LeavesManager.h"
#include "simulation/SaplingManager.h"
#include "simulation/TorchManager.h"

namespace {

using Cells = std::vector<engine::Vector2>;

class PlantsTest : public blocks_test::BlocksTest {
 protected:
  void SetUp() override {
    BlocksTest::SetUp();
    player->SetPosition({-20, 20, 0});  // far from every plant
  }
  void Seconds(float s) { Frames(int(std::ceil(s / kDt))); }
  // Blocks by catalogue name, started (a placement has made its block).
  void Put(const std::string& name, const Cells& cells) {
    for (engine::Vector2 c : cells) Place(name, {c.x, c.y, 0});
    Frames(2);
  }
  int Count(const std::string& name) {
    int n = 0;
    for (engine::Entity* e : Children(blocks)) n += e->name() == name;
    return n;
  }
  std::string NameAt(engine::Vector2 p) {
    engine::Entity* e = At(blocks, p);
    return e ? e->name() : "";
  }
  template <class T>
  T* In(engine::Vector2 p) {
    engine::Entity* e = At(blocks, p);
    return e ? e->GetComponent<T>() : nullptr;
  }
};

// A tree is five wood and the leaf cells that are free; with a block in the
// trunk's way, the player in it, or five leaf cells taken it waits.
TEST_F(PlantsTest, ASaplingGrowsIntoTheFreeLeafCellsAndNotIntoAnythingInItsWay) {
  struct Case {
    const char* what;
    Cells stones;  // relative to the sapling
    bool playerInTrunk;
    int leaves;  // -1: no tree
  } cases[] = {
      {"free", {}, false, 13},
      {"two leaf cells taken", {{-1, 2}, {0.5f, 3}}, false, 11},
      {"a block in the trunk", {{0, 1.5f}}, false, -1},
      {"the player in the trunk", {}, true, -1},
      {"five leaf cells taken", {{-1, 2}, {-1, 2.5f}, {1, 2}, {1, 2.5f}, {0.5f, 3}}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    Frame();
    Put("Dirt", {{0, -0.5f}});
    Put("Sapling", {{0, 0}});
    ASSERT_NE(In<SaplingManager>({0, 0}), nullptr);
    for (engine::Vector2 s : c.stones) Place("Stone", {s.x, s.y, 0});
    player->SetPosition(c.playerInTrunk ? engine::Vector3{0.1f, 1.2f, 0}
                                        : engine::Vector3{-20, 20, 0});
    Seconds(SaplingManager::kMaxPeriod + 1);
    if (c.leaves < 0) {
      EXPECT_EQ(Count("Sapling"), 1);
      EXPECT_EQ(Count("Wood") + Count("Leaves"), 0);
      continue;
    }
    EXPECT_EQ(Count("Sapling"), 0);
    EXPECT_EQ(Count("Wood"), 5);
    EXPECT_EQ(Count("Leaves"), c.leaves);
    for (float y : {0.f, 0.5f, 1.f, 1.5f, 2.f}) EXPECT_EQ(NameAt({0, y}), "Wood") << y;
    // The leaves in front of the top of the trunk, and the two that always give a sapling.
    int inFront = 0;
    for (engine::Entity* e : Children(blocks))
      inFront += e->name() == "Leaves" && e->position().z == -1;
    EXPECT_EQ(inFront, 1);
    EXPECT_TRUE(In<LeavesBlockManager>({0, 3})->dropSapling);
    EXPECT_TRUE(In<LeavesBlockManager>({-0.5f, 2})->dropSapling);
    EXPECT_FALSE(In<LeavesBlockManager>({0.5f, 2})->dropSapling);
  }
}

// Each pops off as its own item in the frame after the block it rests on
// goes: not before, and with its support gone, not later.
TEST_F(PlantsTest, SaplingsCactiAndTorchesPopOffTheFrameAfterTheirSupportGoes) {
  struct Case {
    const char* plant;
    const char* ground;
    engine::Vector2 support;  // taken away
    Cells later;              // blocks put in after the plant
  } cases[] = {
      {"Sapling", "Dirt", {0, -0.5f}, {}},
      {"Cactus", "Sand", {0, -0.5f}, {}},
      {"Torch", "Dirt", {0, -0.5f}, {}},
      // Put up leaning on the block to its right, it ignores a block below.
      {"Torch", "Dirt", {0.5f, 0}, {{0, -0.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plant) + " on " + std::to_string(c.support.x));
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    for (DroppedItem* d : Dropped()) scene.Destroy(d->entity());
    Frame();
    Put(c.ground, {c.support});
    Put(c.plant, {{0, 0}});
    Put(c.ground, c.later);
    Frames(3);
    ASSERT_EQ(NameAt({0, 0}), c.plant);
    ASSERT_TRUE(Dropped().empty());

    scene.Destroy(At(blocks, c.support));
    Frame();  // the support goes at the end of this frame
    EXPECT_EQ(NameAt({0, 0}), c.plant);
    Frame();
    EXPECT_EQ(NameAt({0, 0}), "");
    EXPECT_EQ(DroppedNames(), std::vector<std::string>{c.plant});
  }
}

// A sapling whose dirt turns into grass stays: the grass carries it now.
TEST_F(PlantsTest, ASaplingStaysWhenTheDirtBelowTurnsIntoGrass) {
  Put("Dirt", {{0, -0.5f}, {0.5f, -1}});
  Put("Grass", {{0.5f, -0.5f}});  // its lower-left dirt is not free: the sapling's dirt is
  Put("Sapling", {{0, 0}});
  In<GrassGrow>({0.5f, -0.5f})->GrowGrass();  // left, level: the dirt under the sapling
  Frames(3);
  EXPECT_EQ(NameAt({0, -0.5f}), "Grass");
  EXPECT_EQ(NameAt({0, 0}), "Sapling");
  EXPECT_TRUE(Dropped().empty());
  scene.Destroy(At(blocks, {0, -0.5f}));
  Frames(2);
  EXPECT_EQ(DroppedNames(), std::vector<std::string>{"Sapling"});
}

// Two on sand grows a third; three tall stops; breaking the bottom takes
// the rest down as items, one a frame.
TEST_F(PlantsTest, ACactusColumnStopsAtThreeAndFallsApartOneAFrame) {
  Put("Sand", {{0, -0.5f}});
  Put("Cactus", {{0, 0}});
  Put("Cactus", {{0, 0.5f}});
  Seconds(CactusManager::kMaxPeriod + 1);
  EXPECT_EQ(Count("Cactus"), 3);
  EXPECT_EQ(NameAt({0, 1}), "Cactus");
  Seconds(3 * CactusManager::kMaxPeriod);
  EXPECT_EQ(Count("Cactus"), 3);

  scene.Destroy(At(blocks, {0, 0}));
  Frame();
  for (int left : {2, 1, 0}) {
    EXPECT_EQ(Count("Cactus"), left);
    EXPECT_EQ(int(Dropped().size()), 2 - left);
    Frame();
  }
}

// The cell above taken by the player, a mob or water: the cactus waits.
TEST_F(PlantsTest, ACactusNeverGrowsIntoThePlayerAMobOrWater) {
  for (const char* what : {"player", "mob", "water"}) {
    SCOPED_TRACE(what);
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    for (engine::Entity* e : Children(liquids)) scene.Destroy(e);
    Frame();
    Put("Sand", {{0, -0.5f}});
    Put("Cactus", {{0, 0}});
    player->SetPosition({-20, 20, 0});
    engine::Entity* mob = nullptr;
    if (std::string(what) == "player") player->SetPosition({0.1f, 0.75f, 0});
    if (std::string(what) == "mob") {
      mob = scene.CreateEntity("Pig");
      mob->SetLayer(13);
      mob->SetPosition({0, 0.55f, 0});
      mob->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::kKinematic);
      mob->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    }
    if (std::string(what) == "water") {
      const engine::EntityTemplate* water = Load("Liquids/Water");
      // A source: a cell that flows from nothing drains at its first tick.
      engine::Entity* cell = engine::Instantiate(*water, {0, 0.5f, 0}, {}, liquids, &scene);
      cell->SetName("Water");
      cell->GetComponent<LiquidCell>()->isSource = true;
    }
    Seconds(CactusManager::kMaxPeriod + 1);
    EXPECT_EQ(Count("Cactus"), 1);
    if (mob) scene.Destroy(mob);
  }
}

// A cactus destroys the items that land on it: the drop of the one above a
// broken middle falls onto the bottom one and is gone.
TEST_F(PlantsTest, TheDropOfAnUpperCactusFallsOntoTheOneBelowAndIsDestroyed) {
  Put("Sand", {{0, -0.5f}});
  for (float y : {0.f, 0.5f, 1.f}) Put("Cactus", {{0, y}});
  scene.Destroy(At(blocks, {0, 0.5f}));
  Frames(2);
  ASSERT_EQ(Count("Cactus"), 1);
  const std::vector<DroppedItem*> drops = Dropped();
  ASSERT_EQ(drops.size(), 1u);
  // Within the cactus's width, counting the item's own half width.
  ASSERT_LT(std::fabs(drops[0]->entity()->position().x), 0.25f + 0.125f);
  Seconds(1);
  EXPECT_TRUE(Dropped().empty());
  EXPECT_EQ(NameAt({0, 0}), "Cactus");
}

TEST_F(PlantsTest, TouchingACactusHurtsThePlayerAndPushesPlayerAndMobAway) {
  Put("Sand", {{-1, -0.5f}, {-0.5f, -0.5f}, {0, -0.5f}, {0.5f, -0.5f}, {1, -0.5f}});
  Put("Cactus", {{0, 0}});
  ASSERT_EQ(NameAt({0, 0}), "Cactus");
  auto* health = player->AddComponent<HealthManager>();
  auto* body = player->GetComponent<engine::Rigidbody2D>();
  body->SetBodyType(engine::RigidbodyType2D::kDynamic);
  player->SetPosition({-0.44f, 0.2f, 0});  // just into the cactus from the left
  engine::Entity* pig = scene.CreateEntity("Pig");
  pig->SetLayer(13);
  pig->SetPosition({0.44f, 0.2f, 0});
  auto* pigBody = pig->AddComponent<engine::Rigidbody2D>();
  pig->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
  Frame();
  EXPECT_EQ(health->player_health, HealthManager::maximum_player_heath - CactusManager::kDamage);
  EXPECT_LT(body->velocity().x, -1);
  EXPECT_GT(body->velocity().y, 0);
  EXPECT_GT(pigBody->velocity().x, 1);
  EXPECT_GT(pigBody->velocity().y, 0);
}

// Covered grass is dirt by its next look, at most 19 s later; grass under a
// torch or a sapling stays grass.
TEST_F(PlantsTest, GrassUnderABlockBecomesDirtWithin19Seconds) {
  Put("Dirt", {{0, -0.5f}, {2, -0.5f}});
  Put("Grass", {{0, 0}, {2, 0}});
  Put("Stone", {{0, 0.5f}});
  Put("Torch", {{2, 0.5f}});
  Seconds(GrassGrow::kMaxDirtPeriod + 0.5f);
  EXPECT_EQ(NameAt({0, 0}), "Dirt");
  EXPECT_EQ(NameAt({2, 0}), "Grass");
  EXPECT_EQ(NameAt({2, 0.5f}), "Torch");
  EXPECT_EQ(Count("Grass"), 1);
  EXPECT_TRUE(Dropped().empty());  // no item comes of it
}

// One dirt block a time, the first that qualifies: down the left side
// first, two cells straight up before the right side.
TEST_F(PlantsTest, GrassSpreadsOntoTheFirstFreeDirtInOrder) {
  struct Case {
    const char* what;
    Cells dirt, stone;
    engine::Vector2 grows;  // (9, 9): none
  } cases[] = {
      {"lower left before right", {{-0.5f, -0.5f}, {0.5f, 0}}, {}, {-0.5f, -0.5f}},
      {"a covered one is skipped", {{-0.5f, -0.5f}, {0.5f, 0}}, {{-0.5f, 0}}, {0.5f, 0}},
      {"two cells up before the right", {{0, 1}, {0.5f, 0.5f}}, {}, {0, 1}},
      {"nothing but stone", {}, {{-0.5f, 0}, {0.5f, 0}}, {9, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    Frame();
    Put("Grass", {{0, 0}});
    Put("Dirt", c.dirt);
    Put("Stone", c.stone);
    In<GrassGrow>({0, 0})->GrowGrass();
    Frame();
    EXPECT_EQ(Count("Grass"), c.grows.x == 9 ? 1 : 2);
    if (c.grows.x != 9) {
      EXPECT_EQ(NameAt(c.grows), "Grass");
    }
  }
}

// A plant broken in the frame its timer comes due has given its item by
// breaking: it leaves no block behind and gives nothing more.
TEST_F(PlantsTest, APlantBrokenInTheFrameItsTimerComesDueLeavesNothingMore) {
  Put("Dirt", {{0, -0.5f}, {-0.5f, -1}});
  Put("Grass", {{0, 0}});
  Put("Stone", {{0, 0.5f}});
  Put("Leaves", {{3, 0}});
  Put("Dirt", {{5, -0.5f}});
  Put("Sapling", {{5, 0}});
  const int before = int(Children(blocks).size());
  auto* grass = In<GrassGrow>({0, 0});
  auto* leaves = In<LeavesManager>({3, 0});
  auto* sapling = In<SaplingManager>({5, 0});
  ASSERT_TRUE(grass && leaves && sapling);
  for (engine::Vector2 p : Cells{{0, 0}, {3, 0}, {5, 0}}) scene.Destroy(At(blocks, p));
  grass->BecomeDirt();  // covered
  grass->GrowGrass();   // its lower-left dirt is free
  leaves->CheckForWood();
  sapling->GrowSapling();
  Frame();
  EXPECT_EQ(int(Children(blocks).size()), before - 3);
  EXPECT_TRUE(Dropped().empty());
}

// Leaves decay at their next look once no wood block's collider reaches
// into the circle of radius 2 around them, giving what broken leaves give.
TEST_F(PlantsTest, LeavesWithoutWoodWithinTwoUnitsDecay) {
  struct Case {
    engine::Vector2 wood;
    bool keeps;
  } cases[] = {
      {{2, 0}, true},        // its near edge at 1.75
      {{1.5f, 1.5f}, true},  // its corner 1.77 away
      {{2.5f, 0}, false},    // 2.25
      {{2, 1.5f}, false},    // corner 2.15
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wood.x) + ", " + std::to_string(c.wood.y));
    for (engine::Entity* e : Children(blocks)) scene.Destroy(e);
    for (DroppedItem* d : Dropped()) scene.Destroy(d->entity());
    Frame();
    Put("Wood", {c.wood});
    Put("Stone", {{0, -0.5f}});  // for what falls
    Put("Leaves", {{0, 0}});
    In<LeavesBlockManager>({0, 0})->dropSapling = true;  // so a decay always shows
    Seconds(LeavesManager::kMaxPeriod + 1);
    EXPECT_EQ(Count("Leaves"), c.keeps ? 1 : 0);
    EXPECT_EQ(Dropped().empty(), c.keeps);
  }
}

// Kept at one look, leaves decay at a later one once their wood is cut.
TEST_F(PlantsTest, LeavesDecayOnceTheWoodThatKeptThemIsCut) {
  Put("Stone", {{0, -0.5f}, {1, -0.5f}});
  Put("Wood", {{1, 0}});
  Put("Leaves", {{0, 0}});
  Seconds(LeavesManager::kMaxPeriod + 1);
  ASSERT_EQ(Count("Leaves"), 1);
  scene.Destroy(At(blocks, {1, 0}));
  Seconds(LeavesManager::kMaxPeriod + 1);
  EXPECT_EQ(Count("Leaves"), 0);
}

}  // namespace
