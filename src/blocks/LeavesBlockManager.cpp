#include "blocks/LeavesBlockManager.h"

#include "data/Item.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

void LeavesBlockManager::Fields(engine::FieldVisitor& v) {
  BlockManager::Fields(v);
  v("sapling", sapling);
  v("apple", apple);
  v("dropSapling", dropSapling);
}

BRUMORA_COMPONENT(LeavesBlockManager)
