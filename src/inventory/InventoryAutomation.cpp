/*
 * Lets a script put items into the inventory and writes the state of the inventory, chests and
 * furnaces out as JSON. Give checks its arguments, finds the item and ends in addItemToInventory,
 * so scripted items follow the same stacking rules as other additions made through it. The dump
 * functions only read components and set keys on the value they are handed. Small helpers turn one
 * item, stack or panel into JSON, and the dump functions combine their results.
 */
#include "inventory/InventoryAutomation.h"

#include <charconv>
#include <string>
#include <vector>

#include "data/BakeRecipe.h"
#include "data/Catalogue.h"
#include "data/FuelObject.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "inventory/AdvancedCraftingManager.h"
#include "inventory/BakeSlotItemManager.h"
#include "inventory/BakedSlotItemManager.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "inventory/CraftingSlotDropManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FuelSlotItemManager.h"
#include "inventory/FurnaceGUIManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/NormalCraftingManager.h"
#include "inventory/PlayerHand.h"
#include "inventory/SlotDropManager.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::JsonValue;

// The manager is a global reference, so it is checked against the scene asked about: an inventory
// living in another scene counts as none here.
NewInventoryManager* InventoryOf(const engine::Scene& scene) {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  return inventory && inventory->scene() == &scene ? inventory : nullptr;
}

// The database has the last word when there is one: a name it does not find is not tried in the
// catalogue, which is asked only while no database exists.
const Item* FindItem(const std::string& name) {
  if (GameDatabase* db = GameDatabase::gameDatabase.get()) return db->FindItemByName(name);
  const Catalogue* catalogue = Catalogue::Main();
  return catalogue ? catalogue->FindItem(name) : nullptr;
}

JsonValue ItemName(const Item* item) {
  return item ? JsonValue(item->name) : JsonValue();
}

// Finds the selected slot by comparing each slot's ItemManager with the one the hand points to.
// The reported slot is therefore the index in inventory.slots, counted from 0, and not the number
// of the key that selects it. With nothing selected, or a selection outside these slots, the index
// keeps its default value.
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
  // The item comes from the hand's own field but the amount from the selected slot, so the two are
  // read from different places.
  hand.Set("amount", selected ? selected->amount : 0);
  return hand;
}

// Writes an entry for empty references too, so that a position in this array is the same index
// that Hand reports as its slot.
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

// Without an item the amount is written as 0 whatever was passed, so a count left in a record does
// not look like a stack: no item and 5 gives amount 0.
JsonValue Stack(const Item* item, int amount) {
  JsonValue stack = JsonValue::MakeObject();
  stack.Set("item", ItemName(item));
  stack.Set("amount", item ? amount : 0);
  return stack;
}

// A missing slot manager reads the same as an empty slot.
JsonValue Stack(const ItemManager* items) {
  return items ? Stack(items->item, items->amount) : Stack(nullptr, 0);
}

// The window a side panel makes, by the panel's kind: the crafting table's,
// a chest's or a furnace's; the inventory's own crafting panel is none.
const char* WindowOf(const engine::Entity& panel) {
  if (panel.GetComponent<AdvancedCraftingManager>()) return "crafting_table";
  if (panel.GetComponent<ChestGUIManager>()) return "chest";
  if (panel.GetComponent<FurnaceGUIManager>()) return "furnace";
  return nullptr;
}

// Lists what lies in each crafting slot beside what the slot expects, so a script can compare the
// two. Entries of another slot type are skipped, which means a position here may differ from the
// one in additionalSlots; the name tells the slots apart.
JsonValue CraftingSlots(const CraftingPanel& panel) {
  JsonValue slots = JsonValue::MakeArray();
  for (const auto& ref : panel.additionalSlots) {
    auto* slot = dynamic_cast<CraftingSlotDropManager*>(ref.get());
    if (!slot) continue;
    JsonValue entry = Stack(slot->items());
    entry.Set("name", slot->entity()->name());
    entry.Set("real", slot->isRealItem);
    entry.Set("expected_item", ItemName(slot->expectedItem));
    entry.Set("expected_amount", slot->expectedAmount);
    slots.Push(std::move(entry));
  }
  return slots;
}

// The width is taken from sizeDelta.x. A result of 0 can mean an empty bar as well as a missing
// bar or one without a RectTransform.
float BarWidth(const engine::Entity* bar) {
  auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.x : 0;
}

// What the side panel shows, slot by slot.
JsonValue Panel(const engine::Entity& panel) {
  JsonValue out = JsonValue::MakeObject();
  out.Set("name", panel.name());
  // The lookup asks for the base type, so a panel built on CraftingPanel takes this branch
  // whichever kind it is; the cast further down then adds the category for the advanced one.
  if (auto* crafting = panel.GetComponent<CraftingPanel>()) {
    out.Set("recipe", crafting->recipeIndex);
    out.Set("result", ItemName(crafting->CurrentRecipe().result));
    if (auto* advanced = dynamic_cast<AdvancedCraftingManager*>(crafting))
      out.Set("category", advanced->typeText ? JsonValue(advanced->typeText->text) : JsonValue());
    out.Set("slots", CraftingSlots(*crafting));
  } else if (auto* chest = panel.GetComponent<ChestGUIManager>()) {
    JsonValue slots = JsonValue::MakeArray();
    for (const auto& slot : chest->slots) slots.Push(Stack(slot.get()));
    out.Set("slots", std::move(slots));
  } else if (auto* furnace = panel.GetComponent<FurnaceGUIManager>()) {
    out.Set("raw", Stack(furnace->ingSlot1.get()));
    out.Set("fuel", Stack(furnace->ingSlot2.get()));
    out.Set("output", Stack(furnace->FinalSlot.get()));
    out.Set("fuel_bar", BarWidth(furnace->fuelBar.get()));
    out.Set("progress_bar", BarWidth(furnace->progrssBar.get()));
  }
  return out;
}

// Collects the components under every root of the scene, leaving out entities already marked for
// destruction, which can still hang in the tree. The result holds plain pointers, so use it before
// anything in the scene is destroyed.
template <class T>
std::vector<T*> AllOf(const engine::Scene& scene) {
  std::vector<T*> out;
  for (const auto& root : scene.roots())
    for (T* c : root->GetComponentsInChildren<T>(true))
      if (!c->entity()->destroyPending()) out.push_back(c);
  return out;
}

// Looks only at direct children of the manager's entity, and passes over those about to be
// destroyed, such as an item removed earlier in the same frame, and those without a DroppedItem.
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
  // The arguments come without the command's own name, so an item name containing spaces has to
  // arrive as a single argument.
  if (args.size() != 2) return "give needs an item name and an amount: give ITEM AMOUNT";
  int amount = 0;
  const std::string& text = args[1];
  // from_chars stops at the first character it cannot use and still reports success, so the
  // comparison of end with the text's end is what refuses "5x". "+5" and a number too large for an
  // int are refused through ec. "0" and "-3" are whole numbers and pass, but addItemToInventory
  // then adds nothing.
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

// When the scene has no inventory, the hand, slots, windows and panel keys are not set at all.
// Dropped items have their own manager and are checked separately, so they can appear without an
// inventory.
void Dump(const engine::Scene& scene, JsonValue& dump) {
  if (NewInventoryManager* inventory = InventoryOf(scene)) {
    dump.Set("hand", Hand(*inventory));
    dump.Set("slots", Slots(*inventory));
    // Other windows (menus, boxes) may be listed by their own subsystems.
    JsonValue windows = dump.Find("windows") ? *dump.Find("windows") : JsonValue::MakeArray();
    engine::Entity* panel = inventory->SidePanel();
    if (inventory->isOpened) {
      windows.Push("inventory");
      if (const char* window = panel ? WindowOf(*panel) : nullptr) windows.Push(window);
    }
    // The list was copied out, extended and is now stored whole, so windows entered earlier by
    // others stay in front of these.
    dump.Set("windows", std::move(windows));
    dump.Set("panel", inventory->isOpened && panel ? Panel(*panel) : JsonValue());
  }
  DroppedItemsManager* manager = DroppedItemsManager::manager.get();
  if (manager && manager->scene() == &scene) dump.Set("dropped", Dropped(*manager));
}

// Reads the records kept by the chests themselves and not the slots of the chest window, so a
// chest is listed with its contents whether or not it is open.
void DumpChests(const engine::Scene& scene, JsonValue& dump) {
  JsonValue chests = JsonValue::MakeArray();
  for (const ChestManager* chest : AllOf<ChestManager>(scene)) {
    JsonValue entry = JsonValue::MakeObject();
    entry.Set("x", chest->entity()->position().x);
    entry.Set("y", chest->entity()->position().y);
    JsonValue slots = JsonValue::MakeArray();
    for (const ChestSlotData& record : chest->slots) slots.Push(Stack(record.item, record.amount));
    entry.Set("slots", std::move(slots));
    chests.Push(std::move(entry));
  }
  dump.Set("chests", std::move(chests));
}

void DumpFurnaces(const engine::Scene& scene, JsonValue& dump) {
  JsonValue furnaces = JsonValue::MakeArray();
  for (const FurnaceManager* f : AllOf<FurnaceManager>(scene)) {
    JsonValue entry = JsonValue::MakeObject();
    entry.Set("x", f->entity()->position().x);
    entry.Set("y", f->entity()->position().y);
    // A furnace keeps no raw or fuel item of its own: they are derived from the current recipe and
    // fuel record. With no recipe, raw is written as empty whatever rawItemCount holds, and the
    // same goes for fuel.
    entry.Set("raw", Stack(f->bake_recipe ? f->bake_recipe->slotItem : nullptr, f->rawItemCount));
    entry.Set("fuel", Stack(f->fuel ? f->fuel->fuelItem : nullptr, f->fuelCount));
    entry.Set("output", Stack(f->bakedItem, f->finalItemCount));
    entry.Set("is_baking", f->isBaking);
    entry.Set("is_using_fuel", f->isUsingFuel);
    entry.Set("current_baking_time", f->currentBakingTime);
    entry.Set("fuel_left", f->fuelLeft);
    furnaces.Push(std::move(entry));
  }
  dump.Set("furnaces", std::move(furnaces));
}

}  // namespace InventoryAutomation
