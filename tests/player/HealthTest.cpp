/*
 * Tests the player's health and food over simulated time: icon rows, healing, hunger, the void,
 * falls, death, respawn and world records. Tests place the player, set points directly, advance
 * frames or seconds and read the managers back. Waits are chosen to end just before or just after
 * a timer is due, so the order and length of the steps matter. DeathTest builds on HealthTest with
 * a stocked inventory, a shop and a spawn point away from where the player stands.
 */
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "world/New_WorldJSON.h"
#include "world/PlayerRecords.h"
#include "economy/PremiumShopManager.h"
#include "platform/render/Sprite.h"
#include "player/FallDamage.h"
#include "player/PlayerFixture.h"
#include "ui/PopupManager.h"

namespace player_test {
namespace {

class HealthTest : public PlayerTest {
 protected:
  // F full, H half, . empty, for each icon.
  static std::string Row(const std::vector<engine::Ref<engine::Image>>& icons,
                         const engine::Sprite* full, const engine::Sprite* half) {
    // Icons are told apart by sprite pointer; one that shows neither the full nor the half sprite
    // counts as empty.
    std::string s;
    for (const auto& icon : icons)
      s += icon->sprite == full ? 'F' : icon->sprite == half ? 'H' : '.';
    return s;
  }
  std::string Hearts() const {
    return Row(health->hearths, health->full_heart_sprite, health->half_heart_sprite);
  }
  std::string Food() const {
    return Row(food->food_list, food->full_food_sprite, food->hlaf_food_sprite);
  }
  // Counts over the whole popup history, so callers compare with a count taken beforehand.
  int NoticesSaying(const std::string& text) const {
    int n = 0;
    for (const auto& t : PopupManager::history()) n += t == text;
    return n;
  }
};

TEST_F(HealthTest, IconRowsShowTwoPointsAnIcon) {
  Frame();
  struct Case {
    int points;
    const char* row;
  } cases[] = {{20, "FFFFFFFFFF"},
               {6, "FFF......."},
               {5, "FFH......."},
               {1, "H........."},
               {24, "FFFFFFFFFF"}};
  // Five points make two full icons and a half one. 24 is more than ten icons can show and simply
  // fills the row.
  for (const Case& c : cases) {
    health->setPlayer_health(c.points);
    food->setPlayer_food(c.points);
    EXPECT_EQ(Hearts(), c.row) << c.points;
    EXPECT_EQ(Food(), c.row) << c.points;
    EXPECT_FALSE(health->dead);
  }
  for (int p : {0, -3}) {
    // Health starts at 1 and the damage is 1 - p, so the hits of 1 and 4 leave exactly 0 and -3.
    // The flag is cleared so that each pass has to set it again.
    health->player_health = 1;
    health->dead = false;
    health->RecieveDamage(1 - p);
    EXPECT_EQ(Hearts(), "..........") << p;
    EXPECT_TRUE(health->dead);
    EXPECT_TRUE(health->DeathScreen->activeSelf());
  }
  food->setPlayer_food(0);
  EXPECT_EQ(Food(), "..........");
}

TEST_F(HealthTest, HungerEveryMinuteHealingWhileWellFedStarvingAtZero) {
  Floor(-2, 2);
  StandAt(0, 0);
  Frame();
  health->setPlayer_health(10);
  food->setPlayer_food(17);
  // 4.9 s and then 0.2 s more bracket the 5 s healing step.
  Seconds(4.9f);
  EXPECT_EQ(health->player_health, 10);
  Seconds(0.2f);
  EXPECT_EQ(health->player_health, 12);  // heals 2 every 5 s, costing no food
  EXPECT_EQ(food->player_food, 17);
  Seconds(20);
  EXPECT_EQ(health->player_health, 20);  // capped
  food->setPlayer_food(16);
  health->setPlayer_health(10);
  Seconds(10);
  EXPECT_EQ(health->player_health, 10);  // no healing at 16

  // The waits so far add up to 4.9 + 0.2 + 20 + 10 + 25 = 60.1 s, just past the first hunger tick.
  // Changing an earlier wait moves this check.
  Seconds(25);  // the first hunger tick comes 60 s after start
  EXPECT_EQ(food->player_food, 15);
  Seconds(60);
  EXPECT_EQ(food->player_food, 14);

  const int before = NoticesSaying("Ran out of food");
  food->setPlayer_food(1);
  health->setPlayer_health(3);
  // Called directly to take the last food point without waiting a minute.
  food->GetHungry();
  EXPECT_EQ(food->player_food, 0);
  EXPECT_EQ(NoticesSaying("Ran out of food"), before + 1);
  food->UpdateFoodGUI();  // a redraw while starving shows no second notice
  EXPECT_EQ(NoticesSaying("Ran out of food"), before + 1);
  // Starving costs 1 health every 5 s: 3 becomes 2 here, and the next 10 s take the last two.
  Seconds(5.1f);
  EXPECT_EQ(health->player_health, 2);
  Seconds(10);
  EXPECT_EQ(health->player_health, 0);
  EXPECT_TRUE(health->dead);
  food->GetHungry();  // no hunger below zero, nor while dead
  EXPECT_EQ(food->player_food, 0);
  health->Respawn();
  EXPECT_EQ(food->player_food, 20);
  Seconds(10);
  EXPECT_EQ(health->player_health, 20);  // starving stopped
  // Setting food to 0 starts the starving again, and the meal comes before its first 5 s are up.
  food->setPlayer_food(0);
  food->AddFood(4);  // eating stops the damage
  Seconds(10);
  EXPECT_EQ(health->player_health, 20);
}

TEST_F(HealthTest, TheVoidTakesFourAtOnceAndFourEverySecond) {
  Frame();
  StandAt(0, -29);
  body->SetBodyType(engine::RigidbodyType2D::kKinematic);  // hold the height
  Frames(5);
  EXPECT_EQ(health->player_health, 20);
  StandAt(0, -31);
  // The limit lies between -29 and -31. The first frame below it already costs 4, then 0.9 s and
  // 0.2 s bracket the next hit.
  Frame();
  EXPECT_EQ(health->player_health, 16);
  Seconds(0.9f);
  EXPECT_EQ(health->player_health, 16);
  Seconds(0.2f);
  EXPECT_EQ(health->player_health, 12);
  Seconds(3);
  EXPECT_TRUE(health->dead);
  EXPECT_LE(health->player_health, 0);
  const int at_death = health->player_health;
  Seconds(3);
  EXPECT_EQ(health->player_health, at_death);  // the timer stops with death
}

TEST_F(HealthTest, FallsHurtBeyondTwoUnitsExceptOnSoftBlocks) {
  struct Case {
    float height;
    int layer;
    int damage;
    bool torchOnTheWay = false;  // a trigger the player falls through
  } cases[] = {{2, 9, 0}, {3, 9, 2}, {4, 9, 4}, {6, 10, 0}, {4, 9, 4, true}};
  // Cases stand 10 units apart, so the floor and ledge of one are out of reach of the next.
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " units on layer " << c.layer
                                    << (c.torchOnTheWay ? " past a torch" : ""));
    Floor(x - 1, x + 1, 0, c.layer);
    Block({x, c.height - 0.25f}, 9);  // a ledge to stand on first
    if (c.torchOnTheWay)
      Block({x + 0.5f, 1.25f}, 10, "Torch")->GetComponent<engine::BoxCollider2D>()->isTrigger =
          true;
    StandAt(x, c.height);
    Frames(20);
    // Reset after the player has settled on the ledge, so that only the coming fall is measured.
    health->setPlayer_health(20);
    // The feet are 0.45 below the player's position.
    ASSERT_NEAR(player->position().y - 0.45f, c.height, 0.05f);
    // Half a unit sideways clears the ledge but stays over the floor, which reaches one unit to
    // each side.
    player->SetPosition({x + 0.5f, player->position().y, 0});  // off the ledge
    Seconds(2);
    EXPECT_NEAR(player->position().y - 0.45f, 0, 0.05f);
    // Damage is 2 for each unit beyond two: 3 units cost 2 and 4 cost 4. Layer 10 absorbs even 6
    // units, but a trigger on that layer passed on the way down does not soften the landing.
    EXPECT_EQ(20 - health->player_health, c.damage);
    x += 10;
  }
  // Counted in halves, 1.25 is 2.5 and goes to 2, giving 1.0; 1.75 is 3.5 and goes to 4, giving
  // 2.0.
  EXPECT_EQ(FallDamage::RoundToHalf(1.25f), 1.0f);  // halves to even
  EXPECT_EQ(FallDamage::RoundToHalf(1.75f), 2.0f);
}

// Puts stacks of 7 and 2 in slots 0 and 5 and leaves the player at x 10 with the spawn point at x
// 0, so the place of death and the place of respawn cannot be confused.
class DeathTest : public HealthTest {
 protected:
  void SetUp() override {
    // The base setup comes first, since the lines below use the scene, player and health it
    // provides.
    HealthTest::SetUp();
    shop = scene.CreateEntity("Shop")->AddComponent<PremiumShopManager>();
    Floor(-2, 12);
    StandAt(0, 0);
    Frames(5);
    health->SetSpawnPoint({0, 1.5f});
    inventory = NewInventoryManager::inventoryManager.get();
    ASSERT_NE(inventory, nullptr);
    dirt.name = "Dirt";
    Slot(0)->setItem(&dirt);
    Slot(0)->setAmount(7);
    Slot(5)->setItem(&dirt);
    Slot(5)->setAmount(2);
    StandAt(10, 0);
    Frames(3);
  }
  ItemManager* Slot(size_t i) { return inventory->slots.at(i)->slotItemManager.get(); }
  int Coins() { return shop->getCoin_amount(); }
  engine::Entity* KeepOption() { return health->keep_items_option.get(); }
  int DroppedCount() {
    int n = 0;
    // Children already marked for destruction are still in the list, so they are left out of the
    // count.
    for (const auto& child : DroppedItemsManager::manager->entity()->children())
      n += !child->destroyPending();
    return n;
  }

  NewInventoryManager* inventory = nullptr;
  PremiumShopManager* shop = nullptr;
  // The slots are given this item's address, so it is a member and outlasts the test body.
  Item dirt;
};

TEST_F(DeathTest, DyingWithoutCoinsDropsEverythingWhereThePlayerDied) {
  // One coin short of the price of 20, so the option to keep items must stay hidden.
  shop->setCoin_amount(19);
  health->RecieveDamage(25);
  EXPECT_TRUE(health->dead);
  EXPECT_TRUE(health->DeathScreen->activeSelf());
  EXPECT_FALSE(KeepOption()->activeSelf());
  Frames(30);
  EXPECT_EQ(animator->currentState(), "DeathAnim");
  EXPECT_NEAR(player->position().x, 10, 1e-3);  // static: it no longer moves
  // A run command after death must not move the body.
  movement->updateRunning(RunDirection::Left);
  Frame();
  EXPECT_NEAR(player->position().x, 10, 1e-3);

  health->Respawn();
  EXPECT_FALSE(health->dead);
  EXPECT_FALSE(health->DeathScreen->activeSelf());
  EXPECT_EQ(Slot(0)->item, nullptr);
  EXPECT_EQ(Slot(0)->amount, 0);
  EXPECT_EQ(Slot(5)->item, nullptr);
  // One dropped entity for each stack, whatever its amount.
  EXPECT_EQ(DroppedCount(), 2);
  for (const auto& child : DroppedItemsManager::manager->entity()->children())
    EXPECT_NEAR(child->position().x, 10, 0.6);  // where the player died
  EXPECT_EQ(player->position().x, 0);
  EXPECT_EQ(player->position().y, 1.5f);
  EXPECT_EQ(engine::Camera::main()->entity()->position().x, 0);
  EXPECT_EQ(engine::Camera::main()->entity()->position().z, -10);
  EXPECT_EQ(health->player_health, 20);
  EXPECT_EQ(food->player_food, 20);
  EXPECT_EQ(Coins(), 19);
  Frames(30);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_LT(player->position().y, 1.5f);  // dynamic again: it falls onto the floor
}

TEST_F(DeathTest, ARespawnStartsAFreshFall) {
  // Death on a pillar twelve units above the spawn point, by hunger.
  Block({5, 11.75f});
  StandAt(5, 12);
  Frames(20);
  // The damage kills the player while standing on the pillar, so no fall is involved yet.
  health->RecieveDamage(20);
  ASSERT_TRUE(health->dead);
  // Measured from the pillar, the landing would be a fall of 12 units costing 2 x (12 - 2) = 20, a
  // second death. From the spawn point at 1.5 it stays under two units and costs nothing.
  health->Respawn();
  Seconds(2);
  EXPECT_NEAR(player->position().y - 0.45f, 0, 0.05f);  // landed from the spawn point
  EXPECT_FALSE(health->dead);
  EXPECT_EQ(health->player_health, 20);
}

TEST_F(DeathTest, TwentyCoinsKeepTheItemsWhenChosen) {
  shop->setCoin_amount(25);
  health->RecieveDamage(20);
  ASSERT_TRUE(KeepOption()->activeSelf());
  EXPECT_FALSE(health->keep_items_toggle->isOn());  // off at each death
  health->keep_items_toggle->SetIsOn(true);
  health->RecieveDamage(2);  // hit again while dead: the choice is reset
  EXPECT_FALSE(health->keep_items_toggle->isOn());
  health->keep_items_toggle->SetIsOn(true);
  const int notices = NoticesSaying("Your items have been kept!");
  health->Respawn();
  // The price of 20 is taken at respawn: 25 - 20 = 5.
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(NoticesSaying("Your items have been kept!"), notices + 1);
  EXPECT_EQ(Slot(0)->item, &dirt);
  EXPECT_EQ(Slot(0)->amount, 7);
  EXPECT_EQ(DroppedCount(), 0);
  EXPECT_EQ(health->player_health, 20);
}

TEST_F(DeathTest, WorldRecordsLoadClampedAndSaveBack) {
  PlayerJSON record;
  record.health = 35;
  record.food = 99;
  record.x_pos_spawn_point = 4;
  record.y_pos_spawn_point = 2.5f;
  SettingsJSON settings;
  // Health 35 and food 99 are both cut to the maximum of 20.
  PlayerRecords::Load(record, settings, nullptr);
  EXPECT_EQ(health->player_health, 20);
  EXPECT_EQ(food->player_food, 20);
  EXPECT_EQ(health->spawn_point.x, 4);
  EXPECT_EQ(Hearts(), "FFFFFFFFFF");

  record.health = 0;  // a world saved dead opens on the death screen
  record.food = 7;
  PlayerRecords::Load(record, settings, nullptr);
  EXPECT_TRUE(health->dead);
  EXPECT_TRUE(health->DeathScreen->activeSelf());

  health->Respawn();
  // The respawn has refilled both values, replacing the loaded food of 7, so the save holds 20 - 3
  // = 17 health and 20 food. The spawn point comes back as it was loaded.
  health->RecieveDamage(3);
  PlayerJSON saved;
  PlayerRecords::Save(saved, settings, nullptr);
  EXPECT_EQ(saved.health, 17);
  EXPECT_EQ(saved.food, 20);
  EXPECT_EQ(saved.x_pos_spawn_point, 4);
  EXPECT_EQ(saved.y_pos_spawn_point, 2.5f);
}

}  // namespace
}  // namespace player_test
