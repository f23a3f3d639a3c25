/*
 * Copies a panel slot's stack into the record of the chest on show; a missing chest or a SlotID
 * outside its records makes the write do nothing.
 */
#include "inventory/ChestItemManager.h"

#include "inventory/ChestGUIManager.h"
#include "inventory/ChestManager.h"

ChestManager* ChestItemManager::chest() const {
  ChestGUIManager* gui = chestManager.get();
  return gui ? gui->currentChest.get() : nullptr;
}

void ChestItemManager::WriteRecord() {
  ChestManager* shown = chest();
  if (!shown || SlotID < 0 || size_t(SlotID) >= shown->slots.size()) return;
  shown->slots[size_t(SlotID)] = {item, item ? amount : 0};
}

void ChestItemManager::UpdateSlot() {
  // The write comes first: the redraw refills the slots from the records and would otherwise undo
  // the change.
  WriteRecord();
  if (ChestGUIManager* gui = chestManager.get()) gui->UpdateChestConent();
}
