#pragma once

#include "inventory/FurnaceSlotItemManager.h"

// The furnace's output slot: taking part of its stack lowers the furnace's
// count, so a partial drag never leaves the whole stack behind.
class BakedSlotItemManager : public FurnaceSlotItemManager {
 protected:
  void WriteCount(FurnaceManager& furnace, int n) override;
  void ClearStack(FurnaceManager& furnace) override;
};
