/*
 * Writes the raw slot's changes to the furnace; clearing the stack also drops the bake recipe.
 */
#include "inventory/BakeSlotItemManager.h"

#include "inventory/FurnaceManager.h"

void BakeSlotItemManager::WriteCount(FurnaceManager& furnace, int n) {
  furnace.rawItemCount = n;
}

void BakeSlotItemManager::ClearStack(FurnaceManager& furnace) {
  furnace.bake_recipe = nullptr;
  furnace.rawItemCount = 0;
}
