#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

// Keeps the main camera on the player with a short lag: a critically damped
// spring per axis, so it never swings past the player.
class SmoothCamera2D : public engine::Component {
 public:
  float dampTime = 0.15f;
  engine::Vector3 velocity;
  engine::Ref<engine::Entity> target;

  void Fields(engine::FieldVisitor& v) override;
  void LateUpdate() override;

  // One step of the spring from current towards destination over deltaTime;
  // carries velocity between calls.
  static engine::Vector3 Smooth(engine::Vector3 current, engine::Vector3 destination,
                                engine::Vector3& velocity, float smoothTime, float deltaTime);
};
