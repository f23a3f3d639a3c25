#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ItemManager;

// The drop rules of an inventory or hot-bar slot: move, swap or merge the
// stack of the item entity dropped onto it.
class SlotDropManager : public engine::Component {
 public:
  bool isBarSlot = false;
  engine::Ref<ItemManager> slotItemManager;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDrop(engine::PointerEventData& data) override;

  // The drop of source's stack onto this slot.
  void DropFrom(ItemManager* source);
};
