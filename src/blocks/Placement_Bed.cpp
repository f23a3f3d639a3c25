/*
 * Places a bed when both probed points are free of colliders on the ground mask, and removes the
 * placement entity whether or not it fitted. Loading skips the probes and asks LoadedBlock for the
 * template and name.
 */
#include "blocks/Placement_Bed.h"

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

void Placement_Bed::Fields(engine::FieldVisitor& v) {
  v("bed", bed);
  v("ground", ground);
}

void Placement_Bed::placeBlock(BuildManager* buildManager) {
  const engine::Vector2 c = Cell();
  // The bed takes this cell and the one to its right.
  if (!AnyAt(c, ground) && !AnyAt({c.x + 0.5f, c.y}, ground)) {
    // The hand pays only once the bed exists.
    if (CreateBlock(bed, BlockNameOf(bed).value_or(std::string()))) Placed(buildManager);
  }
  Finish();
}

const engine::EntityTemplate* Placement_Bed::LoadedBlock(std::string& name) const {
  name = BlockNameOf(bed).value_or(std::string());
  return bed;
}

