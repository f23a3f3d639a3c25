/*
 * Polls the stick's offset and writes run direction, jump and swim state to PlayerMovement, even
 * at rest, which is how it clears them.
 */
#include "player/JoystickMove.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerMovement.h"

void JoystickMove::Fields(engine::FieldVisitor& v) {
  v("JoystickTransform", JoystickTransform);
}

void JoystickMove::Update() {
  PlayerMovement* m = PlayerMovement::Of();
  const engine::RectTransform* stick = JoystickTransform.get();
  if (!m || !stick) return;
  const engine::Vector2 offset = stick->anchoredPosition;
  RunDirection direction = RunDirection::None;
  if (offset.x >= kThreshold)
    direction = RunDirection::Right;
  else if (offset.x <= -kThreshold)
    direction = RunDirection::Left;
  m->updateRunning(direction);
  if (offset.y >= kThreshold) {
    // Called on each frame the stick is held up; Jump itself refuses until grounded and past its
    // lockout.
    m->Jump();
    m->isSwimmingUp = true;
  } else {
    m->isSwimmingUp = false;
  }
}
