/*
 * Rolls once for what broken leaves drop; BlockManager::DropItem is not called, so the leaves
 * themselves yield nothing.
 */
#include "blocks/LeavesBlockManager.h"

#include "data/Item.h"
#include "inventory/DroppedItemsManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"

void LeavesBlockManager::Fields(engine::FieldVisitor& v) {
  BlockManager::Fields(v);
  v("sapling", sapling);
  v("apple", apple);
  v("dropSapling", dropSapling);
}

void LeavesBlockManager::DropItem() {
  DroppedItemsManager* drops = DroppedItemsManager::manager.get();
  if (!drops) return;
  const int r = engine::Random::Range(0, 99);
  const engine::Vector3 at = entity()->position();
  // Both tests share one draw: 8 gives a sapling and an apple, 20 a sapling, 60 nothing unless
  // dropSapling is set.
  if (DropsSapling(r) && sapling) drops->dropItem(sapling, at);
  if (DropsApple(r) && apple) drops->dropItem(apple, at);
}
