#include "inventory/ChestSlotDropManager.h"

#include "data/Item.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "inventory/ItemMoving.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

void ChestSlotDropManager::Fields(engine::FieldVisitor& v) {
  v("slotItemManager", slotItemManager);
}

void ChestSlotDropManager::Awake() {
  if (!slotItemManager && entity()->childCount() > 0)
    slotItemManager = entity()->GetChild(0)->GetComponent<ChestItemManager>();
}

void ChestSlotDropManager::OnDrop(engine::PointerEventData& data) {
  DropFrom(ItemMoving::DroppedStack(data));
}

void ChestSlotDropManager::DropFrom(ItemManager* source) {
  ChestItemManager* target = slotItemManager.get();
  if (!source || !target || source == target || !source->item) return;
  // A slot beyond the chest's records, or of a chest that is gone, keeps nothing.
  ChestManager* chest = target->chest();
  if (!chest || target->SlotID < 0 || size_t(target->SlotID) >= chest->slots.size()) return;
  if (!ItemManager::DropStack(*source, *target, source->canBeSwapped)) return;
  // The target's record, then the source's own (a chest slot writes itself;
  // an inventory slot has nothing to write).
  target->WriteRecord();
  source->UpdateSlot();
  if (ChestGUIManager* gui = target->chestManager.get()) gui->UpdateChestConent();
}
