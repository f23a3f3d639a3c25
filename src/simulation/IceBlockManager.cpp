/*
 * Replaces the item drop with a liquid cell built from the water template under "Liquids"; without
 * a template, breaking leaves nothing.
 */
#include "simulation/IceBlockManager.h"

#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "simulation/WaterManager.h"

void IceBlockManager::Fields(engine::FieldVisitor& v) {
  BlockManager::Fields(v);
  v("water", water);
}

void IceBlockManager::DropItem() {
  if (!water) return;
  engine::Scene* s = scene();
  engine::Entity* cell =
      engine::Instantiate(*water, entity()->position(), water->rotation(), s->Find("Liquids"), s);
  if (!cell) return;
  cell->SetName("Water");
  // Set before the cell's first tick: one with neither isSource nor a source drains there.
  if (auto* manager = cell->GetComponent<WaterManager>()) manager->isSource = true;
}
