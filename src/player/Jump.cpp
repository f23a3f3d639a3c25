/*
 * Passes presses to PlayerMovement; leaving the button counts as letting go, so isSwimmingUp does
 * not stay set under a finger that slid off.
 */
#include "player/Jump.h"

#include "player/PlayerMovement.h"

void Jump::OnPointerDown(engine::PointerEventData&) {
  if (PlayerMovement* m = PlayerMovement::Of()) {
    m->Jump();
    m->isSwimmingUp = true;
  }
}

void Jump::OnPointerUp(engine::PointerEventData&) {
  if (PlayerMovement* m = PlayerMovement::Of()) m->isSwimmingUp = false;
}

void Jump::OnPointerExit(engine::PointerEventData& data) {
  OnPointerUp(data);
}
