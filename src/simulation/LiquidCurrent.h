#pragma once

#include "platform/core/Component.h"

// The current: a flowing liquid cell that the player stands in pushes the
// player along its flow at 0.7 units a second; several cells push together.
// Sources, falling (full) cells and cells where two flows meet push nothing.
// One query a frame at the player's feet, however many cells there are. The
// push moves the player's body and stops at blocks: it never moves the
// player into a solid collider on the `ground` layers.
class LiquidCurrent : public engine::Component {
 public:
  static constexpr float kSpeed = 0.7f;

  int liquid = 0;
  int ground = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
};
