/*
 * Follows an item lying in the world through its life: where it is made, how it falls and rests,
 * when it flies to the player and is picked up, and what makes it vanish. The fixture adds ground
 * and keeps the player far away until a test moves it close. Each test then steps frames and looks
 * at positions, the container's children or the inventory slots. Items can be destroyed during
 * those frames, so a kept pointer is checked with Gone, which does not read through it.
 */
#include <algorithm>
#include <vector>

#include "InventoryFixture.h"

using namespace inventory_test;

namespace {

class DroppedItemTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // The ground: a slab whose top is at y 0, from x -4 to 4.
    engine::Entity* ground = scene.CreateEntity("Stone");
    ground->SetLayer(9);
    ground->SetPosition({0, -0.25f, 0});
    ground->AddComponent<engine::BoxCollider2D>()->size = {8, 0.5f};
    // The slab ends at x 4, so at x 30 the player is out of reach of the items until a test moves
    // it. Half of its 0.9 height is 0.45, which puts its feet at y 0.
    PlacePlayer({30, 0.45f});
    drops = DroppedItemsManager::manager.get();
  }
  void PlacePlayer(engine::Vector2 at) { player->SetPosition({at.x, at.y, 0}); }
  // A dropped item lying on the ground at x.
  DroppedItem* Lying(float x, const Item* item, int amount = 1) {
    // dropItem shifts x at random, so the exact x is set again afterwards. Thirty frames, half a
    // second, then let the item settle.
    DroppedItem* d = drops->dropItem(item, {x, 0.2f, 0}, amount);
    d->entity()->SetPosition({x, 0.2f, 0});
    Frames(30);
    return d;
  }
  // Compares addresses only, so it may be called with a pointer to an item that has already been
  // destroyed.
  bool Gone(const DroppedItem* d) {
    const std::vector<DroppedItem*> all = Dropped();
    return std::find(all.begin(), all.end(), d) == all.end();
  }
  // Lava and water made here differ only in the entity's name; tag, layer and trigger box are the
  // same.
  engine::Entity* Liquid(const char* name, engine::Vector2 at) {
    engine::Entity* e = scene.CreateEntity(name);
    e->SetTag("Fluid");
    e->SetLayer(4);
    e->SetPosition({at.x, at.y, 0});
    auto* box = e->AddComponent<engine::BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    box->isTrigger = true;
    return e;
  }

  DroppedItemsManager* drops = nullptr;
};

}  // namespace

TEST_F(DroppedItemTest, ItemsAreMadeNearThePointNamedAfterTheirItem) {
  float lowest = 10, highest = -10;
  // Sixty draws around x 1 must stay within 0.4 either way, so from 0.6 to 1.4. The 1e-5 below
  // absorbs float rounding.
  for (int i = 0; i < 60; ++i) {
    DroppedItem* d = drops->dropItem(&dirt, {1, 5, 0});
    const engine::Vector3 p = d->entity()->position();
    lowest = std::min(lowest, p.x);
    highest = std::max(highest, p.x);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_EQ(d->amount, 1);
    EXPECT_FLOAT_EQ(d->timeLetfToDestroy, 90);
  }
  EXPECT_GE(lowest, 0.6f - 1e-5f);
  EXPECT_LE(highest, 1.4f + 1e-5f);
  EXPECT_GT(highest - lowest, 0.4f) << "the offset is random";
  DroppedItem* stack = drops->dropItem(&stone, {0, 1, 0}, 3);
  EXPECT_EQ(stack->amount, 3);
  EXPECT_EQ(stack->entity()->name(), "Stone_dropped");
  EXPECT_EQ(stack->entity()->parent(), drops->entity());
  EXPECT_EQ(stack->entity()->layer(), 8);
  // The fourth argument replaces the default 90 seconds.
  DroppedItem* loaded = drops->dropItem(&stone, {0, 1, 0}, 2, 30);
  EXPECT_FLOAT_EQ(loaded->timeLetfToDestroy, 30);
  const size_t before = Dropped().size();
  // A null item gives null back and must not leave an empty entity in the container.
  EXPECT_EQ(drops->dropItem(nullptr, {0, 1, 0}, 4), nullptr);
  EXPECT_EQ(Dropped().size(), before);
}

TEST_F(DroppedItemTest, ItemsDroppedBesideAWallStartAndStayOutsideIt) {
  // A wall two blocks thick and two high just right of where things drop.
  for (float x : {0.5f, 1.0f})
    for (float y : {0.25f, 0.75f}) {
      // Centres at 0.5 and 1.0 with a width of 0.5 make a wall from x 0.25 to 1.25 and from y 0 to
      // 1.
      engine::Entity* block = scene.CreateEntity("Stone");
      block->SetLayer(9);
      block->SetPosition({x, y, 0});
      block->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    }
  std::vector<DroppedItem*> items;
  float lowest = 10;
  for (int i = 0; i < 40; ++i) {
    items.push_back(drops->dropItem(&dirt, {0, 0.25f, 0}));
    const float x = items.back()->entity()->position().x;
    lowest = std::min(lowest, x);
    // The item reaches 0.125 to each side, so its centre may not start beyond 0.125, although the
    // open-air spread goes to 0.4.
    EXPECT_LE(x + 0.125f, 0.25f + 1e-4f) << "started inside the wall";
  }
  EXPECT_LT(lowest, -0.3f) << "the free side keeps its spread";
  Frames(120);
  for (DroppedItem* d : items) {
    const engine::Vector3 p = d->entity()->position();
    EXPECT_LE(p.x, 0.25f - 0.1f);
    // All forty rest at ground height, so they neither pile up on each other nor climb the wall.
    EXPECT_NEAR(p.y, 0.125f, 0.03f);
  }
}

TEST_F(DroppedItemTest, AnItemFallsOntoTheBlocksAndRestsThere) {
  DroppedItem* d = drops->dropItem(&dirt, {0, 3, 0});
  Frames(180);
  const engine::Vector3 p = d->entity()->position();
  EXPECT_NEAR(p.y, 0.125f, 0.03f);
  Frames(30);
  EXPECT_NEAR(d->entity()->position().y, p.y, 1e-3f) << "at rest";
  EXPECT_FALSE(d->isSnapped);
}

TEST_F(DroppedItemTest, OnlyATouchMakesItFlyAndItIsPickedUpWithTheSound) {
  DroppedItem* d = Lying(0, &dirt, 3);
  const float x = d->entity()->position().x;
  // The player's side 0.6 away: beyond the contact circle.
  PlacePlayer({x + 0.8f, 0.45f});
  Frames(10);
  EXPECT_FALSE(d->isSnapped);
  EXPECT_NEAR(d->entity()->position().x, x, 1e-3f);

  // The player's box is 0.4 wide, so its near side is now 0.4 from the item's centre, where it was
  // 0.6 before.
  PlacePlayer({x + 0.6f, 0.45f});
  Frame();
  EXPECT_TRUE(d->isSnapped);
  // It keeps flying however far the player goes.
  PlacePlayer({x + 3, 1.5f});
  Frame();
  EXPECT_FALSE(Gone(d));
  EXPECT_GT(d->entity()->position().x, x + 0.05f);
  Frames(60);
  EXPECT_TRUE(Gone(d));
  EXPECT_EQ(Slot(0)->item, &dirt);
  EXPECT_EQ(Slot(0)->amount, 3) << "the whole stack at once";
  EXPECT_EQ(source->oneShotsStarted(), 1);
  EXPECT_EQ(source->lastOneShot(), playerManager->pickUpSound);
}

TEST_F(DroppedItemTest, WithoutRoomItStaysUntilASlotIsFree) {
  FillWithStone();
  DroppedItem* d = Lying(0, &dirt);
  const float x = d->entity()->position().x;
  // The near side is only 0.1 away, closer than in the touch test, so it is the full inventory
  // that holds the item back.
  PlacePlayer({x + 0.3f, 0.45f});
  Frames(30);
  EXPECT_FALSE(d->isSnapped);
  EXPECT_FALSE(Gone(d));
  EXPECT_NEAR(d->entity()->position().x, x, 1e-3f);

  // The player does not move again: a contact that goes on must be enough once there is room.
  Put(7, nullptr, 0);
  Frames(30);
  EXPECT_TRUE(Gone(d));
  EXPECT_EQ(Slot(7)->item, &dirt);
  EXPECT_EQ(Slot(7)->amount, 1);
}

TEST_F(DroppedItemTest, ItemsVanishWhenTheirTimeIsUp) {
  DroppedItem* young = drops->dropItem(&dirt, {0, 1, 0});
  DroppedItem* loaded = drops->dropItem(&dirt, {1, 1, 0}, 1, 30);
  for (int i = 0; i < 59; ++i) Frame(0.5f);
  EXPECT_FALSE(Gone(loaded)) << "29.5 s";
  // Two more half-second frames bring the total to 30.5 s, just past the 30 s limit.
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_TRUE(Gone(loaded));
  // 30.5 s have passed, and 118 frames add 59 s, which makes 89.5 s.
  for (int i = 0; i < 118; ++i) Frame(0.5f);
  EXPECT_FALSE(Gone(young)) << "89.5 s";
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_TRUE(Gone(young));
}

TEST_F(DroppedItemTest, LavaTakesItemsWaterDoesNot) {
  DroppedItem* inLava = Lying(-2, &dirt);
  DroppedItem* inWater = Lying(2, &dirt);
  // The liquids are placed at the items' settled x so that they overlap. One frame must be enough
  // for lava, while water gets thirty more without effect.
  Liquid("Lava", {inLava->entity()->position().x, 0.25f});
  Liquid("Water", {inWater->entity()->position().x, 0.25f});
  Frame();
  EXPECT_TRUE(Gone(inLava));
  Frames(30);
  EXPECT_FALSE(Gone(inWater));
}

TEST_F(DroppedItemTest, AnItemFallingOffTheIslandVanishesBelowTheWorld) {
  // x 10 is 6 past the slab's edge, so the random offset cannot bring the item back over ground.
  DroppedItem* d = drops->dropItem(&dirt, {10, 0, 0});
  Frames(60);
  ASSERT_FALSE(Gone(d));
  EXPECT_LT(d->entity()->position().y, -1);
  Frames(180);
  EXPECT_TRUE(Gone(d));
}

TEST_F(DroppedItemTest, AFlyingItemIsNotStoppedByBlocksOnItsWay) {
  DroppedItem* d = Lying(0, &dirt);
  const float x = d->entity()->position().x;
  engine::Entity* wall = scene.CreateEntity("Stone");
  wall->SetLayer(9);
  // The wall covers x + 1.25 to x + 1.75. The player first stands short of it, to start the
  // flight, and then moves beyond it so that the item has to cross.
  wall->SetPosition({x + 1.5f, 0.25f, 0});
  wall->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
  PlacePlayer({x + 0.6f, 0.45f});
  Frame();
  ASSERT_TRUE(d->isSnapped);
  PlacePlayer({x + 3, 0.45f});
  Frames(90);
  EXPECT_TRUE(Gone(d));
  EXPECT_EQ(Slot(0)->item, &dirt);
}
