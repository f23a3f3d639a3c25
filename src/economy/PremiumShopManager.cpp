/*
 * Keeps the coin balance, adds to it over time, and builds, opens and closes the shop window.
 * Balance changes made through setCoin_amount and changeCoin_amount also refresh the label, which
 * a direct write to coin_amount would not. Start schedules the repeating coin and builds the rows
 * from the catalogue; buttons and rows find the shop through the static reference that Awake sets.
 */
#include "economy/PremiumShopManager.h"

#include <limits>
#include <string>

#include "data/GameDatabase.h"
#include "data/PremiumItem.h"
#include "economy/AdManager.h"
#include "economy/PremiumItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The shop's controls sit on other templates (the inventory's shop button);
// they reach the shop of the scene through its registration.
PremiumShopManager* Shop() {
  return PremiumShopManager::premium_shop_manager.get();
}

}  // namespace

void PremiumShopManager::RegisterButtonOperations() {
  engine::ButtonAction::RegisterOnInstance<PremiumShopManager,
                                           &PremiumShopManager::OpenPremiumShop>(
      "PremiumShopManager.OpenPremiumShop", Shop);
  engine::ButtonAction::RegisterOnInstance<PremiumShopManager,
                                           &PremiumShopManager::ClosePremiumShop>(
      "PremiumShopManager.ClosePremiumShop", Shop);
}

void PremiumShopManager::Fields(engine::FieldVisitor& v) {
  v("coin_amount", coin_amount);
  v("premium_item_prefab", premium_item_prefab);
  v("tr_item_selector", tr_item_selector);
  v("coin_amount_text", coin_amount_text);
  v("premium_shop_window", premium_shop_window);
  v("Ad_Button", Ad_Button);
}

void PremiumShopManager::Awake() {
  if (!premium_shop_manager) premium_shop_manager = this;
  UpdateCoinGUI();
}

void PremiumShopManager::Start() {
  InvokeRepeating("AddCoinEveryMinute", 60, 60, [this] { AddCoinEveryMinute(); });
  GenerateItems();
}

void PremiumShopManager::setCoin_amount(int amount) {
  coin_amount = amount;
  UpdateCoinGUI();
}

// The balance is not held at zero here, so a buyer must compare price and balance first, as
// PremiumItemManager::BuyItem does.
void PremiumShopManager::changeCoin_amount(int amount) {
  // Added in 64 bits because the 32-bit sum could overflow: at 2147483647 a change of 1 gives
  // 2147483648, which is clamped back to 2147483647.
  const int64_t sum = int64_t(coin_amount) + amount;
  coin_amount = int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
  UpdateCoinGUI();
}

void PremiumShopManager::UpdateCoinGUI() {
  if (engine::Text* label = coin_amount_text.get()) label->text = std::to_string(coin_amount);
}

void PremiumShopManager::AddCoinEveryMinute() {
  changeCoin_amount(1);
}

void PremiumShopManager::GenerateItems() {
  engine::Entity* list = tr_item_selector.get();
  const GameDatabase* catalogue = GameDatabase::gameDatabase.get();
  if (!list) return;
  // Old children go before the checks below, so a missing catalogue or row template does not leave
  // stale rows on show.
  for (const auto& child : list->children()) scene()->Destroy(child.get());
  if (!catalogue || !premium_item_prefab) {
    engine::Log::Warning("the shop has no ", catalogue ? "row template" : "catalogue",
                         "; it stays empty");
    return;
  }
  float y = kFirstRowY;
  int rows = 0;
  for (const PremiumItem* offer : catalogue->premium_item_database) {
    if (!offer) continue;
    engine::Entity* row = engine::Instantiate(*premium_item_prefab, list);
    if (!row) continue;
    row->SetLocalScale({1, 1, 1});
    if (auto* rect = row->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, y};
    if (auto* manager = row->GetComponent<PremiumItemManager>()) manager->SetPremiumItem(*offer);
    // Only a created row moves y on, so skipped offers leave no gap: the first three rows sit at
    // -50, -140 and -230.
    y -= kRowStep;
    // Counts created rows for the height below: three rows give 50 * 2 + 90 * 2 = 280, and no rows
    // give 0.
    ++rows;
  }
  // The list scrolls: its height takes every row and the margins above and below.
  if (auto* rect = list->GetComponent<engine::RectTransform>())
    rect->sizeDelta.y = rows > 0 ? -kFirstRowY * 2 + kRowStep * float(rows - 1) : 0;
}

void PremiumShopManager::OpenPremiumShop() {
  if (engine::Entity* window = premium_shop_window.get()) window->SetActive(true);
  if (NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get())
    inventory->switchInventory(false);
  // Decided now only: a video that becomes ready while the window is open
  // shows its control the next time the shop opens.
  if (engine::Entity* button = Ad_Button.get()) {
    // Without an ad manager the control is hidden, just as when no video is ready.
    AdManager* ads = AdManager::ad_manager.get();
    button->SetActive(ads && ads->isRewardVideoAvailable());
  }
}

void PremiumShopManager::ClosePremiumShop() {
  if (engine::Entity* window = premium_shop_window.get()) window->SetActive(false);
}

bool PremiumShopManager::isOpen() const {
  const engine::Entity* window = premium_shop_window.get();
  // Reads the window's own active flag, so there is no separate open state to keep in step; a
  // missing window counts as closed.
  return window && window->activeSelf();
}
