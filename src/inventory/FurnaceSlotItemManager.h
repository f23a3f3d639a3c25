#pragma once

#include "inventory/ItemManager.h"
#include "platform/core/Object.h"

class FurnaceGUIManager;
class FurnaceManager;

// A furnace panel slot's stack: its count and its emptying are written into
// the furnace it shows, so whatever the drop rules do to it reaches the
// furnace. Furnace slots never swap with other stacks, since a swap would
// write only the count.
class FurnaceSlotItemManager : public ItemManager {
 public:
  engine::Ref<FurnaceGUIManager> manager;

  void setAmount(int n) override;
  void NullifySlot() override;

  // The furnace shown, or null.
  FurnaceManager* furnace() const;

 protected:
  virtual void WriteCount(FurnaceManager& furnace, int n) = 0;
  virtual void ClearStack(FurnaceManager& furnace) = 0;
};
