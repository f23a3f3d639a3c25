#pragma once

#include "inventory/FurnaceSlotDrop.h"

// The furnace's fuel slot takes only items that burn.
class AddFuelSlot : public FurnaceSlotDrop {
 protected:
  bool Accepts(const Item* item) const override;
  void Write(FurnaceManager& furnace, const ItemManager& slot) const override;
};
