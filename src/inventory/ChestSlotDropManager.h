#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ChestItemManager;
class ItemManager;

// The drop rules of a chest panel slot: move, swap or merge the dropped
// stack, then write both slots back into the chest.
class ChestSlotDropManager : public engine::Component {
 public:
  engine::Ref<ChestItemManager> slotItemManager;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDrop(engine::PointerEventData& data) override;

  void DropFrom(ItemManager* source);
};
