#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Dropdown;
}

// On the control-type drop-down: 0 shows the arrow buttons, 1 the joystick at
// the bottom left, 2 the joystick at the bottom right, where the jump button
// sits: with 2 the jump button changes sides with it.
class TypeControlManager : public engine::Component {
 public:
  engine::Vector3 JoystickLeft;
  engine::Vector3 JoystickRight;
  engine::Ref<engine::Entity> ArrowLeft;
  engine::Ref<engine::Entity> ArrowRight;
  engine::Ref<engine::Entity> Joystick;
  engine::Ref<engine::Entity> JumpButton;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void ControlChange();
  void ControlChangeStart(int ValueSelected);

 private:
  void Apply(int value);
  void PlaceJumpButton(bool mirrored);
  engine::Dropdown* dropdown() const;

  // The jump button as authored, kept at the first change.
  struct Placement {
    engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition;
  };
  std::optional<Placement> jumpHome_;
};
