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
  // Between two furnace slots an exchange would leave the source's record
  // naming the item it gave away.
  const bool exchange = !dynamic_cast<FurnaceSlotItemManager*>(source);
  if (!ItemManager::DropStack(*source, *target, exchange)) return;
  Write(*furnace, *target);
  source->UpdateSlot();
}
