#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FurnaceGUIManager;
class FurnaceManager;
class Item;
class ItemManager;

// The drop rules of the furnace's raw and fuel slots: a stack the slot takes
// moves, swaps or merges in, and the furnace's record follows the slot.
class FurnaceSlotDrop : public engine::Component {
 public:
  engine::Ref<FurnaceGUIManager> guiManager;
  engine::Ref<ItemManager> slotItemManager;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDrop(engine::PointerEventData& data) override;

  void DropFrom(ItemManager* source);

 protected:
  // The slot takes this item at all (it bakes, or it burns).
  virtual bool Accepts(const Item* item) const = 0;
  // The furnace's record of this slot from what the slot now holds.
  virtual void Write(FurnaceManager& furnace, const ItemManager& slot) const = 0;
};
