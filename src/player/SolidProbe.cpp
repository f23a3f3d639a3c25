/*
 * Goes through all colliders at a point, so a trigger found first cannot hide a solid one.
 */
#include "player/SolidProbe.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

engine::Collider2D* SolidProbe::At(engine::Vector2 point, int layerMask) {
  for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(point, layerMask))
    if (!collider->isTrigger) return collider;
  return nullptr;
}
