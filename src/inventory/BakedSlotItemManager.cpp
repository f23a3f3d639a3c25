/*
 * Writes the output slot's changes to the furnace; clearing the stack resets both baked item and
 * count.
 */
#include "inventory/BakedSlotItemManager.h"

#include "inventory/FurnaceManager.h"

void BakedSlotItemManager::WriteCount(FurnaceManager& furnace, int n) {
  furnace.finalItemCount = n;
}

void BakedSlotItemManager::ClearStack(FurnaceManager& furnace) {
  furnace.bakedItem = nullptr;
  furnace.finalItemCount = 0;
}
