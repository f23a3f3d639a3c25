/*
 * Supplies the fuel side of the shared furnace slot through two write-back overrides.
 */
#pragma once

#include "inventory/FurnaceSlotItemManager.h"

// The furnace's fuel slot.
class FuelSlotItemManager : public FurnaceSlotItemManager {
 protected:
  void WriteCount(FurnaceManager& furnace, int n) override;
  void ClearStack(FurnaceManager& furnace) override;
};
