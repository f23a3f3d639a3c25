/*
 * Drives updateRunning on press and release; sliding off the button counts as a release, so the
 * run does not go on without a finger.
 */
#include "player/RightArrow.h"

#include "player/PlayerMovement.h"

void RightArrow::OnPointerDown(engine::PointerEventData&) {
  if (PlayerMovement* m = PlayerMovement::Of()) m->updateRunning(RunDirection::Right);
}

void RightArrow::OnPointerUp(engine::PointerEventData&) {
  if (PlayerMovement* m = PlayerMovement::Of()) m->updateRunning(RunDirection::None);
}

void RightArrow::OnPointerExit(engine::PointerEventData& data) {
  OnPointerUp(data);
}
