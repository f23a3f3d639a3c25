#include "inventory/SlotDropManager.h"

#include "data/Item.h"
#include "inventory/ItemManager.h"
#include "inventory/ItemMoving.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/PointerEventData.h"

void SlotDropManager::Fields(engine::FieldVisitor& v) {
  v("isBarSlot", isBarSlot);
  v("slotItemManager", slotItemManager);
}

void SlotDropManager::Awake() {
  if (!slotItemManager && entity()->childCount() > 0)
    slotItemManager = entity()->GetChild(0)->GetComponent<ItemManager>();
}

void SlotDropManager::OnDrop(engine::PointerEventData& data) {
  // Anything but a draggable item entity (a scroll view, a button) is not a stack.
  DropFrom(ItemMoving::DroppedStack(data));
}

void SlotDropManager::DropFrom(ItemManager* source) {
  ItemManager* target = slotItemManager.get();
  if (!source || !target || source == target) return;
  // A stack that is no item moves onto an empty slot only, and changes nothing.
  if (!source->item && target->item) return;
  if (ItemManager::DropStack(*source, *target, source->canBeSwapped)) source->UpdateSlot();
}
