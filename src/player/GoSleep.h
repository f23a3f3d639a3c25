#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DayClock;

// On a bed: a tap at night from close by puts the player to sleep on it.
class GoSleep : public engine::Component {
 public:
  static constexpr float kReach = 2.5f;

  engine::Ref<DayClock> cycle;

  void Start() override;
  void OnMouseUp() override;
};
