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
  if (!target->item) {
    target->setItem(source->item);
    target->setAmount(source->amount);
    source->NullifySlot();
    source->UpdateSlot();
    return;
  }
  if (!source->item) return;
  if (source->item != target->item) {
    if (!source->canBeSwapped) return;
    const Item* targetItem = target->item;
    const int targetAmount = target->amount;
    target->setItem(source->item);
    target->setAmount(source->amount);
    source->setItem(targetItem);
    source->setAmount(targetAmount);
    source->UpdateSlot();
    return;
  }
  const int limit = target->item->stackLimit;
  if (target->amount >= limit) return;
  const int sum = target->amount + source->amount;
  if (sum > limit) {
    target->setAmount(limit);
    source->setAmount(sum - limit);
  } else {
    target->changeAmount(source->amount);
    source->NullifySlot();
  }
  source->UpdateSlot();
}
