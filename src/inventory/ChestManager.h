#pragma once

#include <cstddef>
#include <vector>

#include "inventory/ChestSlotData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class EntityTemplate;
}

// On the chest block: its 18 stacks as plain records, shown and changed
// through the chest panel a tap opens beside the inventory.
class ChestManager : public engine::Component {
 public:
  static constexpr size_t kSlotCount = 18;

  std::vector<ChestSlotData> slots;  // filled by the world's loader before the first frame
  const engine::EntityTemplate* chestGUIPrefab = nullptr;
  engine::Ref<engine::Entity> player;
  engine::Ref<engine::Entity> additionalContent;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnMouseUp() override;

  // The chest's panel beside the open inventory, or null.
  engine::Entity* OpenPanel() const;
};
