/*
 * Accepts an item only if the catalogue has a bake recipe for it, and stores the slot's stack in
 * the furnace as that recipe and a raw count. Without a catalogue, nothing is accepted.
 */
#include "inventory/AddCookSlot.h"

#include "data/GameDatabase.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"

bool AddCookSlot::Accepts(const Item* item) const {
  const GameDatabase* db = GameDatabase::gameDatabase.get();
  return db && db->FindBakeRecipeByItem(item);
}

void AddCookSlot::Write(FurnaceManager& furnace, const ItemManager& slot) const {
  const GameDatabase* db = GameDatabase::gameDatabase.get();
  furnace.bake_recipe = db ? db->FindBakeRecipeByItem(slot.item) : nullptr;
  furnace.rawItemCount = slot.amount;
}
