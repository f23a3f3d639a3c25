#include "simulation/BlockProbe.h"

#include "blocks/BlockManager.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "player/SolidProbe.h"

namespace {
// How far into a cell an occupant must reach to be in the way: a player
// brushing its edge is not, one standing half in it is.
constexpr float kOccupantReach = 0.2f;
}  // namespace

engine::Entity* BlockProbe::EntityAt(engine::Vector2 point, int layerMask) {
  engine::Collider2D* c = engine::Physics2D::OverlapPoint(point, layerMask);
  return c ? c->entity() : nullptr;
}

engine::Entity* BlockProbe::SolidAt(engine::Vector2 point, int layerMask) {
  engine::Collider2D* c = SolidProbe::At(point, layerMask);
  return c ? c->entity() : nullptr;
}

const Block* BlockProbe::BlockOf(const engine::Entity* entity) {
  const BlockManager* manager = entity ? entity->GetComponent<BlockManager>() : nullptr;
  return manager ? manager->block : nullptr;
}

engine::Collider2D* BlockProbe::Occupant(engine::Vector2 cell, int ground, int occupants) {
  if (engine::Collider2D* c = ground ? engine::Physics2D::OverlapPoint(cell, ground) : nullptr)
    return c;
  return occupants ? engine::Physics2D::OverlapCircle(cell, kOccupantReach, occupants) : nullptr;
}
