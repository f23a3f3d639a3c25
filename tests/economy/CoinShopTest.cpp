/*
 * Checks the coin balance and the shop that trades coins for lots of items. The first two tests
 * need only a PremiumShopManager: one earns coins through timed frames, the other pushes the
 * balance to the limits of int. The CoinShopTest cases open the whole game scene and tap through
 * its windows as a player would. A purchase is then followed from the row's button to the balance,
 * the inventory slots, the dropped items and the notice in PopupManager's history.
 */
#include <gtest/gtest.h>

#include <climits>

#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/PremiumItem.h"
#include "data/Tool.h"
#include "economy/AdManager.h"
#include "economy/PremiumItemManager.h"
#include "economy/PremiumShopManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "platform/ui/Image.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedRewardedVideo.h"
#include "ui/PopupManager.h"

namespace {

using engine::Entity;

TEST(CoinBalanceTest, OneCoinForEveryMinuteOfPlay) {
  // The clock is shared by the whole process, so it goes back to zero before minutes are counted
  // on it.
  engine::Time::Reset();
  engine::Scene scene("Brumora");
  engine::Scene::SetActive(&scene);
  auto* shop = scene.CreateEntity("Coins")->AddComponent<PremiumShopManager>();
  shop->setCoin_amount(7);
  engine::FrameRunner runner;
  // Runs half-second frames until the clock reaches t, leaving the frame that starts at t unrun.
  // Steps of 0.5 add up exactly in binary, so the comparison has no rounding error.
  auto until = [&](double t) {
    while (engine::Time::time < t) runner.Frame(&scene, 0.5f);
  };
  until(60);  // the frame that starts at 60 s has not run yet
  EXPECT_EQ(shop->getCoin_amount(), 7);
  runner.Frame(&scene, 0.5f);
  EXPECT_EQ(shop->getCoin_amount(), 8);
  // Going to 300.5 includes the frame that starts at 300 s. Coins fall due at 60, 120, 180, 240
  // and 300 s, so 7 + 5 = 12.
  until(300.5);
  EXPECT_EQ(shop->getCoin_amount(), 12);
  engine::Scene::SetActive(nullptr);
}

TEST(CoinBalanceTest, TheBalanceStopsAtTheEndsOfItsRange) {
  // Created without an entity or a scene, so changing the balance has to work with no label to
  // write to.
  PremiumShopManager shop;
  // Sums beyond int stop at its ends instead of wrapping: INT_MAX - 2 + 5 gives INT_MAX. Zero is
  // no floor, as 3 - 20 gives -17.
  const struct {
    int start, change, expected;
  } cases[] = {{INT_MAX - 2, 5, INT_MAX},
               {INT_MAX, 1, INT_MAX},
               {INT_MIN + 1, -20, INT_MIN},
               {3, -20, -17},
               {20, -20, 0}};
  for (const auto& c : cases) {
    shop.setCoin_amount(c.start);
    shop.changeCoin_amount(c.change);
    EXPECT_EQ(shop.getCoin_amount(), c.expected) << c.start << " + " << c.change;
  }
}

class CoinShopTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    Open();
    shop = PremiumShopManager::premium_shop_manager.get();
    inventory = NewInventoryManager::inventoryManager.get();
    ASSERT_TRUE(shop && inventory);
  }
  // The shop's button lies inside the inventory window, so that window is opened first.
  void OpenShop() {
    Tap("InventoryWindow/Inventory Button");
    Tap("InventoryWindow/Inventory/Premium Shop Button");
    ASSERT_TRUE(shop->isOpen());
  }
  // A child waiting to be destroyed is still in the list, so it is skipped and only live rows are
  // returned.
  std::vector<Entity*> Rows() const {
    std::vector<Entity*> rows;
    for (const auto& child : shop->tr_item_selector->children())
      if (!child->destroyPending()) rows.push_back(child.get());
    return rows;
  }
  // Gives the first row whose item has this name. If there is none, it records a failure and
  // returns null without ending the test, so callers check the pointer.
  Entity* RowSelling(const std::string& name) const {
    for (Entity* row : Rows())
      if (auto* r = row->GetComponent<PremiumItemManager>(); r->item && r->item->name == name)
        return row;
    ADD_FAILURE() << "no row sells " << name;
    return nullptr;
  }
  void Buy(const std::string& name) {
    Entity* row = RowSelling(name);
    ASSERT_NE(row, nullptr);
    // Rows below the view are scrolled to first, as a player would.
    auto* rect = row->GetComponent<engine::RectTransform>();
    auto* content = shop->tr_item_selector->GetComponent<engine::RectTransform>();
    // Moves the content so that the row lands where the first one normally sits. The fourth row is
    // at y = -320, so the content goes to 320 - 50 = 270. The frame that follows runs before the
    // button is tapped.
    content->anchoredPosition.y = -rect->anchoredPosition.y - 50;
    Frames(1);
    Tap(row->Find("Buy Button"));
  }
  // Adds up amounts in the inventory slots only; stacks lying in the world are not included. A
  // tool's amount is its durability, so this does not count tools.
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& slot : inventory->slots) {
      const ItemManager* items = slot->slotItemManager.get();
      if (items->item && items->item->name == name) n += items->amount;
    }
    return n;
  }
  std::string LastNotice() const {
    const auto& notices = PopupManager::history();
    return notices.empty() ? "" : notices.back();
  }

  PremiumShopManager* shop = nullptr;
  NewInventoryManager* inventory = nullptr;
  // Built with the fixture, so the provider exists before SetUp() opens the scene.
  testsupport::ScriptedRewardedVideo videos;
};

TEST_F(CoinShopTest, OneRowPerOfferListedDownTheWindow) {
  const auto& offers = GameDatabase::gameDatabase->premium_item_database;
  // Read before the shop has been opened, so the rows must exist as soon as the scene does.
  const std::vector<Entity*> rows = Rows();
  ASSERT_EQ(rows.size(), offers.size());
  ASSERT_GE(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const auto* rect = rows[i]->GetComponent<engine::RectTransform>();
    // Rows are 90 apart and start at -50: the first three lie at -50, -140 and -230.
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, -50 - 90.0f * float(i)}));
    const auto* row = rows[i]->GetComponent<PremiumItemManager>();
    EXPECT_EQ(row->item, offers[i]->item);
    EXPECT_EQ(row->item_name_text->text, offers[i]->item->name);
    EXPECT_EQ(row->price_text->text, std::to_string(offers[i]->price));
    EXPECT_EQ(row->item_amount_text->text, std::to_string(offers[i]->amount) + "x");
    EXPECT_EQ(row->item_icon_image->sprite, offers[i]->item->icon);
  }
  // Eight rows do not fit the window: the list is tall enough to scroll to the last.
  const auto* content = shop->tr_item_selector->GetComponent<engine::RectTransform>();
  EXPECT_FLOAT_EQ(content->size().y, 90.0f * float(rows.size()) + 10);

  OpenShop();
  EXPECT_FALSE(inventory->isOpened);  // the shop takes the inventory's place
  Tap("PremiumShopWindow/Panel/Close Button");
  EXPECT_FALSE(shop->isOpen());
}

TEST_F(CoinShopTest, BuyingTakesThePriceAndGivesTheLot) {
  OpenShop();
  // One coin short of the price. Adding one below makes exactly 10, which must be enough and leave
  // 0.
  shop->setCoin_amount(9);
  Buy("Coal");  // 8 for 10 coins: too few, nothing happens
  EXPECT_EQ(shop->getCoin_amount(), 9);
  EXPECT_EQ(Count("Coal"), 0);
  // The history may already hold notices, so only its growth is compared.
  const size_t notices = PopupManager::history().size();
  shop->changeCoin_amount(1);
  EXPECT_EQ(TextOf("Coins/Label"), "10");
  Buy("Coal");
  EXPECT_EQ(shop->getCoin_amount(), 0);
  EXPECT_EQ(TextOf("Coins/Label"), "0");
  EXPECT_EQ(Count("Coal"), 8);
  ASSERT_EQ(PopupManager::history().size(), notices + 1);
  EXPECT_EQ(LastNotice(), "Coal has been added to the inventory!");
  EXPECT_EQ(PopupManager::popup_manager->popup_list.back().sprite,
            RowSelling("Coal")->GetComponent<PremiumItemManager>()->item->icon);
}

TEST_F(CoinShopTest, AToolLotIsOneToolAtFullDurability) {
  Entity* row = RowSelling("Iron Pickaxe");
  ASSERT_NE(row, nullptr);
  const auto* pickaxe = dynamic_cast<const Tool*>(row->GetComponent<PremiumItemManager>()->item);
  ASSERT_NE(pickaxe, nullptr);
  OpenShop();
  shop->setCoin_amount(1000);
  Buy("Iron Pickaxe");
  // Slots are counted here rather than amounts, because a single tool at full durability has an
  // amount equal to that durability.
  int tools = 0;
  for (const auto& slot : inventory->slots) {
    const ItemManager* items = slot->slotItemManager.get();
    if (items->item != pickaxe) continue;
    ++tools;
    EXPECT_EQ(items->amount, pickaxe->durability);
  }
  EXPECT_EQ(tools, 1);
}

TEST_F(CoinShopTest, WhatDoesNotFitLiesAtThePlayersFeetAndTheNoticeSaysSo) {
  const GameDatabase& catalogue = *GameDatabase::gameDatabase;
  // Every slot is filled with dirt first, so the only room left for coal is what the next step
  // makes.
  for (const auto& slot : inventory->slots) {
    slot->slotItemManager->setItem(catalogue.FindItemByName("Dirt"));
    slot->slotItemManager->setAmount(64);
  }
  // Room for part of the lot: a stack of coal short of its limit.
  inventory->slots[0]->slotItemManager->setItem(catalogue.FindItemByName("Coal"));
  // With a limit of 64, 60 coal leave room for 4 of the lot of 8; the other 4 fall to the ground.
  inventory->slots[0]->slotItemManager->setAmount(60);
  OpenShop();
  // Pays for exactly two lots at 10 coins each, so the balance must end at 0.
  shop->setCoin_amount(20);
  Buy("Coal");
  EXPECT_EQ(Count("Coal"), 64);
  EXPECT_EQ(LastNotice(), "Coal: 4 added to the inventory, 4 lying at your feet");
  // No room at all: the coins still go, the coal lies in the world.
  Buy("Coal");
  EXPECT_EQ(shop->getCoin_amount(), 0);
  EXPECT_EQ(Count("Coal"), 64);
  EXPECT_EQ(LastNotice(), "Coal is lying at your feet: the inventory is full!");
  int lying = 0;
  for (const auto& child : scene->Find("DroppedItems")->children()) {
    const auto* d = child->GetComponent<DroppedItem>();
    if (d && d->item->name == "Coal") lying += d->amount;
  }
  // 4 from the first lot and all 8 of the second make 12, whether they lie in one stack or
  // several.
  EXPECT_EQ(lying, 12);
}

}  // namespace
