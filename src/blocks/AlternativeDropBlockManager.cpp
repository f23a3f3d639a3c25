/*
 * Drops a configured item at the block's position, whatever tool broke it, by overriding the base
 * class's drop; without an item or a drops manager nothing falls.
 */
#include "blocks/AlternativeDropBlockManager.h"

#include "data/Item.h"
#include "inventory/DroppedItemsManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

void AlternativeDropBlockManager::Fields(engine::FieldVisitor& v) {
  BlockManager::Fields(v);
  v("alternativeDrop", alternativeDrop);
}

void AlternativeDropBlockManager::DropItem() {
  if (!alternativeDrop) return;
  if (DroppedItemsManager* drops = DroppedItemsManager::manager.get())
    drops->dropItem(alternativeDrop, entity()->position());
}
