/*
 * Sets direction and isRunning together on press and clears both on release or exit, the same
 * pairing that PlayerMovement::updateRunning keeps.
 */
#include "player/LeftArrow.h"

#include "player/PlayerMovement.h"

void LeftArrow::OnPointerDown(engine::PointerEventData&) {
  if (PlayerMovement* m = PlayerMovement::Of()) {
    m->direction = RunDirection::Left;
    m->isRunning = true;
  }
}

void LeftArrow::OnPointerUp(engine::PointerEventData&) {
  if (PlayerMovement* m = PlayerMovement::Of()) {
    m->direction = RunDirection::None;
    m->isRunning = false;
  }
}

void LeftArrow::OnPointerExit(engine::PointerEventData& data) {
  OnPointerUp(data);
}
