/*
 * Passes the fuel slot's count, and its clearing, on to the furnace's waiting fuel.
 */
#include "inventory/FuelSlotItemManager.h"

#include "inventory/FurnaceManager.h"

void FuelSlotItemManager::WriteCount(FurnaceManager& furnace, int n) {
  furnace.fuelCount = n;
}

// The piece already burning is recorded in currentFuel and fuelLeft, so it burns on.
void FuelSlotItemManager::ClearStack(FurnaceManager& furnace) {
  furnace.fuelCount = 0;
  furnace.fuel = nullptr;
}
