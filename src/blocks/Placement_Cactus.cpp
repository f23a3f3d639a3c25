/*
 * Places a cactus after looking at the blocks just below its cell, then removes the placement
 * entity. Loading skips that look and takes the template and name from LoadedBlock.
 */
#include "blocks/Placement_Cactus.h"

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

void Placement_Cactus::Fields(engine::FieldVisitor& v) {
  v("cactus", cactus);
  v("sand", sand);
  v("ground", ground);
}

void Placement_Cactus::placeBlock(BuildManager* buildManager) {
  const engine::Vector2 c = Cell();
  // Stays empty when the template is missing or has no authored name, so a nameless block below
  // cannot pass for a cactus.
  const std::optional<std::string> cactusName = BlockNameOf(cactus);
  for (engine::Collider2D* below : engine::Physics2D::OverlapPointAll({c.x, c.y - 0.5f}, ground)) {
    const auto* manager = below->entity()->GetComponent<BlockManager>();
    const Block* under = manager ? manager->block : nullptr;
    if (!under) continue;
    // Sand is matched by pointer, a cactus by name, because only its template is held here.
    if (under == sand || (cactusName && under->name == *cactusName)) {
      if (CreateBlock(cactus, cactusName.value_or(std::string()))) Placed(buildManager);
    }
  }
  Finish();
}

const engine::EntityTemplate* Placement_Cactus::LoadedBlock(std::string& name) const {
  name = BlockNameOf(cactus).value_or(std::string());
  return cactus;
}

