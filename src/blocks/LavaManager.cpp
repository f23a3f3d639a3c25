/*
 * Passes lava's own two fields to the visitor after the liquid base's fields.
 */
#include "blocks/LavaManager.h"

#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"

void LavaManager::Fields(engine::FieldVisitor& v) {
  LiquidManager::Fields(v);
  v("DroppedItem", DroppedItem);
  v("Cobblestone", Cobblestone);
}
