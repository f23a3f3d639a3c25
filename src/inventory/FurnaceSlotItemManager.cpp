/*
 * Lets a furnace slot behave as an ordinary item slot while its counts and its clearing are also
 * written to the furnace on show.
 */
#include "inventory/FurnaceSlotItemManager.h"

#include "inventory/FurnaceGUIManager.h"

FurnaceManager* FurnaceSlotItemManager::furnace() const {
  FurnaceGUIManager* gui = manager.get();
  return gui ? gui->furnace() : nullptr;
}

void FurnaceSlotItemManager::setAmount(int n) {
  ItemManager::setAmount(n);
  // With no panel or furnace, only the slot itself changes.
  if (FurnaceManager* f = furnace()) WriteCount(*f, n);
}

void FurnaceSlotItemManager::NullifySlot() {
  ItemManager::NullifySlot();
  if (FurnaceManager* f = furnace()) ClearStack(*f);
}
