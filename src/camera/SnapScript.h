#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Draws its parent to the player once the player has come within one unit.
class SnapScript : public engine::Component {
 public:
  // Layers 0, 1 and 3.
  static constexpr int kSnapMask = 11;
  static constexpr float kSnapRadius = 1;

  bool isSnapped = false;
  engine::Ref<engine::Entity> PlayerPos;
  float speed = 4;  // units per second

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};
