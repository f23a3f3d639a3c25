/*
 * Numbers the panel's slots and fills them from the records of the chest on show. Awake must
 * number them before a drop arrives, because ChestItemManager writes to the record that its SlotID
 * names. Here data only flows from the records into the slots.
 */
#include "inventory/ChestGUIManager.h"

#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "platform/core/FieldVisitor.h"

void ChestGUIManager::Fields(engine::FieldVisitor& v) {
  v("slots", slots);
}

void ChestGUIManager::Awake() {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (ChestItemManager* slot = slots[i].get()) {
      slot->SlotID = int(i);
      slot->chestManager = this;
    }
  }
}

void ChestGUIManager::Start() {
  UpdateChestConent();
}

void ChestGUIManager::Show(ChestManager* chest) {
  currentChest = chest;
  UpdateChestConent();
}

void ChestGUIManager::UpdateChestConent() {
  // With no chest, or one that is gone, the slots are shown empty.
  ChestManager* chest = currentChest.get();
  for (size_t i = 0; i < slots.size(); ++i) {
    ChestItemManager* slot = slots[i].get();
    if (!slot) continue;
    // More panel slots than records shows the surplus empty.
    const ChestSlotData record =
        chest && i < chest->slots.size() ? chest->slots[i] : ChestSlotData{};
    slot->setItem(record.item);
    slot->setAmount(record.amount);
  }
}
