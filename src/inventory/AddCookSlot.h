#pragma once

#include "inventory/FurnaceSlotDrop.h"

// The furnace's raw slot takes only items that bake.
class AddCookSlot : public FurnaceSlotDrop {
 protected:
  bool Accepts(const Item* item) const override;
  void Write(FurnaceManager& furnace, const ItemManager& slot) const override;
};
