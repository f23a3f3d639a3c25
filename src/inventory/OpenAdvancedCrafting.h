#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class EntityTemplate;
}

// On the crafting table block: a tap opens the advanced crafting panel
// beside the inventory.
class OpenAdvancedCrafting : public engine::Component {
 public:
  engine::Ref<engine::Entity> additionalContentGO;
  const engine::EntityTemplate* AdvCrafting = nullptr;
  engine::Ref<engine::Entity> Player;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnMouseUp() override;
};
