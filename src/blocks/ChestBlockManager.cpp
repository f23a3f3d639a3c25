/*
 * Empties a broken chest into the world, one drop for each slot that holds an item, and then lets
 * BlockManager do the block's own drop.
 */
#include "blocks/ChestBlockManager.h"

#include "inventory/ChestManager.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

void ChestBlockManager::DropItem() {
  if (auto* chest = GetComponent<ChestManager>()) {
    // The panel must not go on showing stacks that are now in the world.
    NewInventoryManager::Close(chest->OpenPanel());
    const engine::Vector3 p = entity()->position();
    if (DroppedItemsManager* drops = DroppedItemsManager::manager.get()) {
      for (const ChestSlotData& record : chest->slots) {
        if (!record.item) continue;
        // Each stack draws its own offset, so a chest at x = 3 spreads its drops between 2.5 and
        // 3.5.
        const float u = engine::Random::Range(-0.5f, 0.5f);
        drops->dropItem(record.item, {p.x + u, p.y, p.z}, record.amount);
      }
    }
  }
  BlockManager::DropItem();
}
