/*
 * Passes each frame on to the BlockManager of the same entity.
 */
#include "blocks/BlockBreakTicker.h"

#include "blocks/BlockManager.h"
#include "platform/core/Entity.h"

void BlockBreakTicker::Update() {
  if (BlockManager* manager = GetComponent<BlockManager>()) manager->BreakingFrame();
}
