#include "inventory/InventoryModule.h"

#include "inventory/AdditionalSlot.h"
#include "inventory/AdditionalSlotsManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/InvBarPosition.h"
#include "inventory/InventoryAutomation.h"
#include "inventory/InventoryButton.h"
#include "inventory/InventoryKeys.h"
#include "inventory/ItemManager.h"
#include "inventory/ItemMoving.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SelectedSlot.h"
#include "inventory/SlotDropManager.h"
#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"

void RegisterInventoryModule() {
  BRUMORA_REGISTER_COMPONENT(AdditionalSlot);
  BRUMORA_REGISTER_COMPONENT(AdditionalSlotsManager);
  BRUMORA_REGISTER_COMPONENT(DroppedItem);
  BRUMORA_REGISTER_COMPONENT(DroppedItemsManager);
  BRUMORA_REGISTER_COMPONENT(InvBarPosition);
  BRUMORA_REGISTER_COMPONENT(InventoryButton);
  BRUMORA_REGISTER_COMPONENT(InventoryKeys);
  BRUMORA_REGISTER_COMPONENT(ItemManager);
  BRUMORA_REGISTER_COMPONENT(ItemMoving);
  BRUMORA_REGISTER_COMPONENT(NewInventoryManager);
  BRUMORA_REGISTER_COMPONENT(SelectedSlot);
  BRUMORA_REGISTER_COMPONENT(SlotDropManager);

  engine::Automation::RegisterCommand("give", &InventoryAutomation::Give);
  engine::Automation::RegisterDumpSection("inventory", &InventoryAutomation::Dump);
}
