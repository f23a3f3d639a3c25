#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class RectTransform;
}

// Reads the on-screen stick each frame: far enough sideways runs, far enough
// up jumps and swims up. While it is active it overrides the other controls.
class JoystickMove : public engine::Component {
 public:
  static constexpr float kThreshold = 20;  // canvas units from rest

  engine::Ref<engine::RectTransform> JoystickTransform;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
};
