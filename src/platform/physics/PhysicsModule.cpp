/*
 * Registers three collider types and the rigid body with the component registry, one macro call
 * each, so a further physics component needs its own line here.
 */
#include "platform/physics/PhysicsModule.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsModule() {
  BRUMORA_REGISTER_COMPONENT(BoxCollider2D);
  BRUMORA_REGISTER_COMPONENT(CircleCollider2D);
  BRUMORA_REGISTER_COMPONENT(PolygonCollider2D);
  BRUMORA_REGISTER_COMPONENT(Rigidbody2D);
}

}  // namespace engine
