#include "blocks/BlockManager.h"

#include "data/Block.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

void BlockManager::Fields(engine::FieldVisitor& v) {
  v("block", block);
  v("showDestroyTexture", showDestroyTexture);
}

BRUMORA_COMPONENT(BlockManager)
