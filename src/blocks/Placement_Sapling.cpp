/*
 * Plants a sapling when a block below is dirt or grass, compared by pointer, and removes the
 * placement entity in either case.
 */
#include "blocks/Placement_Sapling.h"

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "data/Block.h"
#include "data/Item.h"
#include "inventory/ItemManager.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

void Placement_Sapling::Fields(engine::FieldVisitor& v) {
  v("sapling", sapling);
  v("dirt", dirt);
  v("grass", grass);
  v("ground", ground);
}

void Placement_Sapling::placeBlock(BuildManager* buildManager) {
  const engine::Vector2 c = Cell();
  for (engine::Collider2D* below : engine::Physics2D::OverlapPointAll({c.x, c.y - 0.5f}, ground)) {
    const auto* manager = below->entity()->GetComponent<BlockManager>();
    const Block* under = manager ? manager->block : nullptr;
    // CreateBlock stands last in the condition, so nothing is made on other soil and no item is
    // taken if creation fails.
    if (under && (under == dirt || under == grass) && CreateBlock(sapling)) Placed(buildManager);
  }
  Finish();
}

// The name is left empty, which makes CreateBlock use the template's own.
const engine::EntityTemplate* Placement_Sapling::LoadedBlock(std::string&) const {
  return sapling;
}

