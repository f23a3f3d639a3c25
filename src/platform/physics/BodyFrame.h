#pragma once

#include <box2d/box2d.h>

#include "platform/core/Entity.h"

namespace engine {

// The frame a body of this entity has in the physics world: the entity's world
// position and turn, without scale (scale goes into the fixtures).
inline b2Transform BodyFrame(const Entity& e) {
  const Vector3 p = e.position();
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(e.eulerAngles().z * kDegToRad));
}

inline b2Vec2 ToB2(Vector2 v) {
  return b2Vec2(v.x, v.y);
}
inline Vector2 FromB2(b2Vec2 v) {
  return Vector2(v.x, v.y);
}

}  // namespace engine
