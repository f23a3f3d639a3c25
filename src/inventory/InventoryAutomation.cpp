#include "inventory/InventoryAutomation.h"

#include <charconv>
#include <string>
#include <vector>

#include "data/Catalogue.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/PlayerHand.h"
#include "inventory/SlotDropManager.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"

namespace {

using engine::JsonValue;

NewInventoryManager* InventoryOf(const engine::Scene& scene) {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  return inventory && inventory->scene() == &scene ? inventory : nullptr;
}

const Item* FindItem(const std::string& name) {
  if (GameDatabase* db = GameDatabase::gameDatabase.get()) return db->FindItemByName(name);
  const Catalogue* catalogue = Catalogue::Main();
  return catalogue ? catalogue->FindItem(name) : nullptr;
}

JsonValue ItemName(const Item* item) {
  return item ? JsonValue(item->name) : JsonValue();
}

JsonValue Hand(const NewInventoryManager& inventory) {
  JsonValue hand = JsonValue::MakeObject();
  const PlayerHand* playerHand = PlayerHand::Of();
  ItemManager* selected = playerHand ? playerHand->selectedSlot.get() : nullptr;
  JsonValue index;
  for (size_t i = 0; i < inventory.slots.size(); ++i) {
    SlotDropManager* slot = inventory.slots[i].get();
    if (selected && slot && slot->slotItemManager.get() == selected) index = int(i);
  }
  hand.Set("slot", index);
  hand.Set("item", ItemName(playerHand ? playerHand->selectedItem : nullptr));
  hand.Set("amount", selected ? selected->amount : 0);
  return hand;
}

JsonValue Slots(const NewInventoryManager& inventory) {
  JsonValue slots = JsonValue::MakeArray();
  for (const auto& ref : inventory.slots) {
    ItemManager* items = ref ? ref->slotItemManager.get() : nullptr;
    JsonValue slot = JsonValue::MakeObject();
    slot.Set("item", ItemName(items ? items->item : nullptr));
    slot.Set("amount", items ? items->amount : 0);
    slots.Push(std::move(slot));
  }
  return slots;
}

JsonValue Dropped(const DroppedItemsManager& manager) {
  JsonValue dropped = JsonValue::MakeArray();
  for (const auto& child : manager.entity()->children()) {
    if (child->destroyPending()) continue;
    const DroppedItem* d = child->GetComponent<DroppedItem>();
    if (!d) continue;
    JsonValue entry = JsonValue::MakeObject();
    entry.Set("item", ItemName(d->item));
    entry.Set("x", child->position().x);
    entry.Set("y", child->position().y);
    entry.Set("amount", d->amount);
    dropped.Push(std::move(entry));
  }
  return dropped;
}

}  // namespace

namespace InventoryAutomation {

std::string Give(const std::vector<std::string>& args) {
  if (args.size() != 2) return "give needs an item name and an amount: give ITEM AMOUNT";
  int amount = 0;
  const std::string& text = args[1];
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (ec != std::errc() || end != text.data() + text.size())
    return "the amount '" + text + "' is not a whole number";
  engine::Scene* scene = engine::Scene::Active();
  NewInventoryManager* inventory = scene ? InventoryOf(*scene) : nullptr;
  if (!inventory) return "there is no inventory in this scene";
  const Item* item = FindItem(args[0]);
  if (!item) return "no item named '" + args[0] + "' in the catalogue";
  inventory->addItemToInventory(item, amount);
  return "";
}

void Dump(const engine::Scene& scene, JsonValue& dump) {
  if (NewInventoryManager* inventory = InventoryOf(scene)) {
    dump.Set("hand", Hand(*inventory));
    dump.Set("slots", Slots(*inventory));
    // Other windows (menus, boxes) may be listed by their own subsystems.
    JsonValue windows = dump.Find("windows") ? *dump.Find("windows") : JsonValue::MakeArray();
    if (inventory->isOpened) windows.Push("inventory");
    dump.Set("windows", std::move(windows));
  }
  DroppedItemsManager* manager = DroppedItemsManager::manager.get();
  if (manager && manager->scene() == &scene) dump.Set("dropped", Dropped(*manager));
}

}  // namespace InventoryAutomation
