#include "inventory/FurnaceSlotDrop.h"

#include "data/Item.h"
#include "inventory/FurnaceGUIManager.h"
#include "inventory/FurnaceSlotItemManager.h"
#include "inventory/ItemManager.h"
#include "inventory/ItemMoving.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

void FurnaceSlotDrop::Fields(engine::FieldVisitor& v) {
  v("guiManager", guiManager);
  v("slotItemManager", slotItemManager);
}

void FurnaceSlotDrop::Awake() {
  if (!slotItemManager && entity()->childCount() > 0)
    slotItemManager = entity()->GetChild(0)->GetComponent<ItemManager>();
}

void FurnaceSlotDrop::OnDrop(engine::PointerEventData& data) {
  DropFrom(ItemMoving::DroppedStack(data));
}

void FurnaceSlotDrop::DropFrom(ItemManager* source) {
  ItemManager* target = slotItemManager.get();
  FurnaceGUIManager* gui = guiManager.get();
  FurnaceManager* furnace = gui ? gui->furnace() : nullptr;
  if (!source || !target || !furnace || source == target || !source->item || !Accepts(source->item))
    return;
  // The slots show exactly what the furnace holds before anything moves.
  gui->Mirror();
  if (!target->item) {
    target->setItem(source->item);
    target->setAmount(source->amount);
    source->NullifySlot();
  } else if (source->item != target->item) {
    // Between two furnace slots a swap would leave the source's record
    // naming the item it gave away.
    if (dynamic_cast<FurnaceSlotItemManager*>(source)) return;
    const Item* targetItem = target->item;
    const int targetAmount = target->amount;
    target->setItem(source->item);
    target->setAmount(source->amount);
    source->setItem(targetItem);
    source->setAmount(targetAmount);
  } else if (target->amount < target->item->stackLimit) {
    const int limit = target->item->stackLimit;
    const int sum = target->amount + source->amount;
    if (sum > limit) {
      target->setAmount(limit);
      source->setAmount(sum - limit);
    } else {
      target->changeAmount(source->amount);
      source->NullifySlot();
    }
  }
  Write(*furnace, *target);
  source->UpdateSlot();
}
