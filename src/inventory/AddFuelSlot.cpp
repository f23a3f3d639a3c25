/*
 * Accepts an item only if the catalogue lists it as fuel, and stores the slot's stack in the
 * furnace as that fuel entry and a count. Without a catalogue, nothing is accepted.
 */
#include "inventory/AddFuelSlot.h"

#include "data/GameDatabase.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"

bool AddFuelSlot::Accepts(const Item* item) const {
  const GameDatabase* db = GameDatabase::gameDatabase.get();
  return db && db->FindFuelObjectByItem(item);
}

void AddFuelSlot::Write(FurnaceManager& furnace, const ItemManager& slot) const {
  const GameDatabase* db = GameDatabase::gameDatabase.get();
  furnace.fuel = db ? db->FindFuelObjectByItem(slot.item) : nullptr;
  furnace.fuelCount = slot.amount;
}
