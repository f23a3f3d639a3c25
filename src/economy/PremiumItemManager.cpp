/*
 * Fills one shop row from an offer and sells its lot. SetPremiumItem copies the offer's item,
 * price and amount into the row and its labels; BuyItem later works from those copies, takes the
 * coins from the shop, hands the items to the inventory and reports the outcome in a popup. Every
 * check that can refuse the sale comes before the coins are taken.
 */
#include "economy/PremiumItemManager.h"

#include <string>

#include "data/Item.h"
#include "data/PremiumItem.h"
#include "data/Tool.h"
#include "economy/PremiumShopManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PopupManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.get()) t->text = std::move(text);
}

}  // namespace

// The buy control is a child of its row.
void PremiumItemManager::RegisterButtonOperations() {
  engine::ButtonAction::RegisterOperation("PremiumItemManager.BuyItem", [](engine::Entity& e) {
    auto* row = e.GetComponentInParent<PremiumItemManager>();
    if (row) row->BuyItem();
    // The result says whether a row was found, not whether anything was bought.
    return row != nullptr;
  });
}

void PremiumItemManager::Fields(engine::FieldVisitor& v) {
  v("item_icon_image", item_icon_image);
  v("item_name_text", item_name_text);
  v("price_text", price_text);
  v("item_amount_text", item_amount_text);
  v("item", item);
  v("price", price);
  v("item_amount", item_amount);
}

void PremiumItemManager::SetPremiumItem(const PremiumItem& premium_item) {
  item = premium_item.item;
  price = premium_item.price;
  item_amount = premium_item.amount;
  // An offer without an item clears the icon and the name, and BuyItem then does nothing for this
  // row.
  if (engine::Image* icon = item_icon_image.get()) icon->sprite = item ? item->icon : nullptr;
  SetText(item_name_text, item ? item->name : "");
  SetText(price_text, std::to_string(price));
  SetText(item_amount_text, std::to_string(item_amount) + "x");
}

void PremiumItemManager::BuyItem() {
  PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get();
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (!shop || !item) return;
  if (!inventory) {
    // Coins must not go for items that have nowhere to go.
    engine::Log::Warning("the shop has no inventory to put ", item->name, " into");
    return;
  }
  if (shop->getCoin_amount() < price) return;
  shop->changeCoin_amount(-price);
  // A tool comes alone and whole, whatever the lot says.
  const auto* tool = dynamic_cast<const Tool*>(item);
  const int count = tool ? tool->durability : item_amount;
  // The result is read as the number that did not fit: with a count of 10 and a result of 4, the
  // popup says 6 added and 4 at the feet. A tool's count is its durability, so for a tool any
  // positive result is reported as the whole tool dropped.
  const int dropped = inventory->addItemToInventory(item, count);
  std::string text;
  if (dropped <= 0)
    text = item->name + " has been added to the inventory!";
  else if (dropped >= count || tool)
    text = item->name + " is lying at your feet: the inventory is full!";
  else
    text = item->name + ": " + std::to_string(count - dropped) + " added to the inventory, " +
           std::to_string(dropped) + " lying at your feet";
  if (PopupManager* popups = PopupManager::popup_manager.get()) popups->ShowPopup(text, item->icon);
}
