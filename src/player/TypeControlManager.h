#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Dropdown;
}

// On the control-type drop-down: 0 shows the arrow buttons, 1 the joystick at
// the bottom left, 2 the joystick at the bottom right.
class TypeControlManager : public engine::Component {
 public:
  engine::Vector3 JoystickLeft;
  engine::Vector3 JoystickRight;
  engine::Ref<engine::Entity> ArrowLeft;
  engine::Ref<engine::Entity> ArrowRight;
  engine::Ref<engine::Entity> Joystick;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void ControlChange();
  void ControlChangeStart(int ValueSelected);

 private:
  void Apply(int value);
  engine::Dropdown* dropdown() const;
};
