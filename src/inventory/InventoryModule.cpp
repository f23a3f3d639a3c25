/*
 * Makes the inventory known to the platform through one function: first the component classes,
 * then the crafting methods that buttons may call, and last the automation command and dump
 * sections. It keeps no state of its own and only hands over types and function pointers. The
 * behaviour behind each entry lives in the class or function named there.
 */
#include "inventory/InventoryModule.h"

#include "inventory/AddCookSlot.h"
#include "inventory/AddFuelSlot.h"
#include "inventory/AdditionalSlot.h"
#include "inventory/AdditionalSlotsManager.h"
#include "inventory/AdvancedCraftingManager.h"
#include "inventory/BakeSlotItemManager.h"
#include "inventory/BakedSlotItemManager.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "inventory/ChestSlotDropManager.h"
#include "inventory/CraftingSlotDropManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FuelSlotItemManager.h"
#include "inventory/FurnaceGUIManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/InvBarPosition.h"
#include "inventory/InventoryAutomation.h"
#include "inventory/InventoryButton.h"
#include "inventory/InventoryKeys.h"
#include "inventory/ItemManager.h"
#include "inventory/ItemMoving.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/NormalCraftingManager.h"
#include "inventory/OpenAdvancedCrafting.h"
#include "inventory/SelectedSlot.h"
#include "inventory/SlotDropManager.h"
#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"

void RegisterInventoryModule() {
  // Each component class has a line of its own. FurnaceSlotItemManager is not among them because
  // its pure virtual methods keep it from being created.
  BRUMORA_REGISTER_COMPONENT(AddCookSlot);
  BRUMORA_REGISTER_COMPONENT(AddFuelSlot);
  BRUMORA_REGISTER_COMPONENT(AdditionalSlot);
  BRUMORA_REGISTER_COMPONENT(AdditionalSlotsManager);
  BRUMORA_REGISTER_COMPONENT(AdvancedCraftingManager);
  BRUMORA_REGISTER_COMPONENT(BakeSlotItemManager);
  BRUMORA_REGISTER_COMPONENT(BakedSlotItemManager);
  BRUMORA_REGISTER_COMPONENT(ChestGUIManager);
  BRUMORA_REGISTER_COMPONENT(ChestItemManager);
  BRUMORA_REGISTER_COMPONENT(ChestManager);
  BRUMORA_REGISTER_COMPONENT(ChestSlotDropManager);
  BRUMORA_REGISTER_COMPONENT(CraftingSlotDropManager);
  BRUMORA_REGISTER_COMPONENT(DroppedItem);
  BRUMORA_REGISTER_COMPONENT(DroppedItemsManager);
  BRUMORA_REGISTER_COMPONENT(FuelSlotItemManager);
  BRUMORA_REGISTER_COMPONENT(FurnaceGUIManager);
  BRUMORA_REGISTER_COMPONENT(FurnaceManager);
  BRUMORA_REGISTER_COMPONENT(InvBarPosition);
  BRUMORA_REGISTER_COMPONENT(InventoryButton);
  BRUMORA_REGISTER_COMPONENT(InventoryKeys);
  BRUMORA_REGISTER_COMPONENT(ItemManager);
  BRUMORA_REGISTER_COMPONENT(ItemMoving);
  BRUMORA_REGISTER_COMPONENT(NewInventoryManager);
  BRUMORA_REGISTER_COMPONENT(NormalCraftingManager);
  BRUMORA_REGISTER_COMPONENT(OpenAdvancedCrafting);
  BRUMORA_REGISTER_COMPONENT(SelectedSlot);
  BRUMORA_REGISTER_COMPONENT(SlotDropManager);

  // Operations are registered for each concrete panel class, so the recipe and craft buttons
  // appear once for the normal panel and once for the advanced one. Only the advanced panel can
  // also step through types.
  BRUMORA_REGISTER_BUTTON_OPERATION(NormalCraftingManager, PreviousRecipe);
  BRUMORA_REGISTER_BUTTON_OPERATION(NormalCraftingManager, NextRecipe);
  BRUMORA_REGISTER_BUTTON_OPERATION(NormalCraftingManager, craftButtonPress);
  BRUMORA_REGISTER_BUTTON_OPERATION(AdvancedCraftingManager, PreviousRecipe);
  BRUMORA_REGISTER_BUTTON_OPERATION(AdvancedCraftingManager, NextRecipe);
  BRUMORA_REGISTER_BUTTON_OPERATION(AdvancedCraftingManager, PreviousType);
  BRUMORA_REGISTER_BUTTON_OPERATION(AdvancedCraftingManager, NextType);
  BRUMORA_REGISTER_BUTTON_OPERATION(AdvancedCraftingManager, craftButtonPress);

  // The give handler answers with an empty string on success and with the problem as text
  // otherwise.
  engine::Automation::RegisterCommand("give", &InventoryAutomation::Give);
  // A section's name here is not necessarily a key in the output: this one writes hand, slots,
  // windows, panel and dropped, while the next two write chests and furnaces. It adds to a windows
  // list that is already present instead of replacing it.
  engine::Automation::RegisterDumpSection("inventory", &InventoryAutomation::Dump);
  engine::Automation::RegisterDumpSection("chests", &InventoryAutomation::DumpChests);
  engine::Automation::RegisterDumpSection("furnaces", &InventoryAutomation::DumpFurnaces);
}
