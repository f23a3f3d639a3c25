/*
 * Directs the shared furnace slot behaviour to the furnace's raw items.
 */
#pragma once

#include "inventory/FurnaceSlotItemManager.h"

// The furnace's raw slot.
class BakeSlotItemManager : public FurnaceSlotItemManager {
 protected:
  void WriteCount(FurnaceManager& furnace, int n) override;
  void ClearStack(FurnaceManager& furnace) override;
};
