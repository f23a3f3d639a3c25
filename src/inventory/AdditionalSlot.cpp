/*
 * Finds the slot's stack on its first child entity and gives it to the inventory, but only while
 * isRealItem is set, so a recipe's displayed needs are not turned into items.
 */
#include "inventory/AdditionalSlot.h"

#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

void AdditionalSlot::Fields(engine::FieldVisitor& v) {
  v("isRealItem", isRealItem);
}

ItemManager* AdditionalSlot::heldItems() const {
  engine::Entity* itemEntity = entity()->GetChild(0);
  return itemEntity ? itemEntity->GetComponent<ItemManager>() : nullptr;
}

void AdditionalSlot::HandBack(NewInventoryManager& inventory) {
  if (!isRealItem) return;
  if (ItemManager* items = heldItems()) inventory.addItemToInventory(items->item, items->amount);
  isRealItem = false;
}
