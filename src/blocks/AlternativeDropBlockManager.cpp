#include "blocks/AlternativeDropBlockManager.h"

#include "data/Item.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

void AlternativeDropBlockManager::Fields(engine::FieldVisitor& v) {
  BlockManager::Fields(v);
  v("alternativeDrop", alternativeDrop);
}

BRUMORA_COMPONENT(AlternativeDropBlockManager)
