#include "blocks/BuildManager.h"

#include "inventory/ItemManager.h"
#include "platform/core/ComponentRegistry.h"

BRUMORA_COMPONENT(BuildManager)

void BuildManager::Update() {
  if (ItemManager* slot = selectedSlot.get()) selectedItem = slot->item;
}
