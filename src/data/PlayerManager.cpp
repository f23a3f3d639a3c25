#include "data/PlayerManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

void PlayerManager::Fields(engine::FieldVisitor& v) {
  v("playmode", playmode);
}

void PlayerManager::Awake() {
  // The entity and the component register each on their own.
  if (!player) player = entity();
  if (!playerManager) playerManager = this;
}

BRUMORA_COMPONENT(PlayerManager)
