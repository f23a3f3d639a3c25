// What liquids do to the player (the current, lava's burns), cells as a loaded
// world gives them, and the liquids' clean-up.

#include <string>
#include <vector>

#include "LiquidsFixture.h"
#include "simulation/LavaManager.h"
#include "simulation/MeshSettings.h"
#include "simulation/WaterCheck.h"

using namespace liquids_test;

namespace {

class LiquidPlayerTest : public LiquidsTest {};

TEST_F(LiquidPlayerTest, TheCurrentMovesThePlayerAlongTheFlowAndStopsAtBlocks) {
  Floor(-4, 4, -0.5f);
  Place("Stone", {2.5f, 0});
  Place("Stone", {2.5f, 0.5f});
  Source("Water", {0, 0});
  RunFor(3);
  ASSERT_EQ(CellAt(2, 0)->liquidIndex, 4);

  // In the source nothing pushes.
  Stand(0, -0.25f);
  RunFor(0.5f);
  const float still = player->position().x;
  RunFor(1);
  EXPECT_NEAR(player->position().x, still, 1e-4f);

  Stand(0.5f, -0.25f);
  RunFor(0.5f);
  const float from = player->position().x;
  RunFor(1);
  EXPECT_NEAR(player->position().x - from, LiquidCurrent::kSpeed, 0.01f);
  // On to the wall, and no further into it.
  RunFor(3);
  const float wall = 2.25f;
  EXPECT_LE(player->position().x + 0.2f, wall + 1e-4f);
  EXPECT_GT(player->position().x + 0.2f, wall - 0.02f);
}

TEST_F(LiquidPlayerTest, LavaCostsFourHealthEveryHalfSecondAndNeverHurtsTheDead) {
  Floor(-1, 1, -0.5f);
  Place("Stone", {-0.5f, 0});
  Place("Stone", {0.5f, 0});
  Stand(0, -0.25f);
  health->player_health = 20;
  RunFor(0.5f);
  Source("Lava", {0, 0});
  Frame();  // the lava's first frame
  RunFor(1.01f);
  EXPECT_EQ(health->player_health, 12) << "two half seconds";
  RunFor(1);
  EXPECT_EQ(health->player_health, 4);
  health->dead = true;
  RunFor(2);
  EXPECT_EQ(health->player_health, 4);

  // Beside the lava, on the wall, nothing burns.
  health->dead = false;
  Stand(1, -0.25f);
  RunFor(2);
  EXPECT_EQ(health->player_health, 4);
}

TEST_F(LiquidPlayerTest, LavaBurnsTheDroppedItemsNearItOneATick) {
  Floor(-1, 1, -0.5f);
  Place("Stone", {-0.5f, 0});
  Place("Stone", {0.5f, 0});
  Source("Lava", {0, 0});
  Frame();
  // Held just above the lava: out of its cell, so only the lava's own tick reaches them.
  std::vector<engine::Ref<engine::Entity>> items;
  for (float x : {-0.1f, 0.1f}) {
    DroppedItem* d = DroppedItemsManager::manager->dropItem(catalogue->FindItem("Stick"), {0, 0, 0});
    d->entity()->SetPosition({x, 0.45f, 0});
    d->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::kKinematic);
    items.push_back(d->entity());
  }
  auto left = [&] { return int(bool(items[0])) + int(bool(items[1])); };
  float t = 0, first = -1;
  for (; t < 5 && left() > 0; t += kDt) {
    Frame();
    if (first < 0 && left() < 2) {
      first = t;
      EXPECT_EQ(left(), 1) << "one a tick";
    }
  }
  EXPECT_EQ(left(), 0);
  EXPECT_GE(t - first, 1.01f - kDt) << "the second one at the next tick";
}

TEST_F(LiquidPlayerTest, LoadedCellsFindTheirSourceButNeverThemselves) {
  Floor(-2, 2, -0.5f);
  // As the loader makes them: the flowing cell names the source's place, the
  // stray one its own.
  auto loaded = [&](engine::Vector2 at, engine::Vector2 from) {
    LiquidManager* cell = Source("Water", at);
    cell->isSource = false;
    cell->liquidIndex = 1;
    cell->direction = 1;
    cell->source_x_pos = from.x;
    cell->source_y_pos = from.y;
    return cell;
  };
  LiquidManager* source = Source("Water", {0, 0});
  LiquidManager* fed = loaded({0.5f, 0}, {0, 0});
  LiquidManager* stray = loaded({-1.5f, 0}, {-1.5f, 0});
  Frame();
  EXPECT_EQ(fed->source.get(), source->entity());
  EXPECT_EQ(stray->source.get(), nullptr);
  RunFor(2);
  EXPECT_EQ(CellAt(-1.5f, 0) ? CellAt(-1.5f, 0)->source_x_pos : -99, -1.0f)
      << "the stray drained; the flow that reached its place names its feeder";
}

TEST_F(LiquidPlayerTest, TheCleanUpRemovesOnlyWhatIsNoLiveLiquid) {
  liquids->AddComponent<WaterCheck>();
  Floor(-6, 6, -0.5f);
  LiquidManager* water = Source("Water", {0, 0});
  water->GetComponent<MeshSettings>()->SetEnabled(false);
  engine::Ref<engine::Entity> stray = scene.CreateEntity("Water", liquids);
  RunFor(29);
  EXPECT_TRUE(stray) << "the first look comes after 30 s";
  RunFor(2);
  EXPECT_FALSE(stray);
  EXPECT_EQ(Cells().size(), 15u);
  EXPECT_TRUE(CellAt(0, 0)->isSource);
}

}  // namespace
