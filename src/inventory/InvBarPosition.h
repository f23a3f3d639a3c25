#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Keeps its entity level with the inventory bar: each frame it takes the
// bar's vertical position and keeps its own horizontal one.
class InvBarPosition : public engine::Component {
 public:
  engine::Ref<engine::Entity> InventoryBar;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
};
