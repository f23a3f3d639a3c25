/*
 * Passes water's Cobblestone template to the visitor after the liquid base's fields.
 */
#include "blocks/WaterManager.h"

#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"

void WaterManager::Fields(engine::FieldVisitor& v) {
  LiquidManager::Fields(v);
  v("Cobblestone", Cobblestone);
}
