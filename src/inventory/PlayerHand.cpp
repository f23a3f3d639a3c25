/*
 * Finds the hand through the registered player; the result is also null when that entity carries
 * no PlayerHand.
 */
#include "inventory/PlayerHand.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"

PlayerHand* PlayerHand::Of() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<PlayerHand>() : nullptr;
}
