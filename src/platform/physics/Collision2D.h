#pragma once

#include "platform/core/Math.h"

namespace engine {

class Collider2D;
class Entity;
class Rigidbody2D;

// A contact as seen from one side, handed to OnCollisionEnter2D / Exit2D.
// "Other" is the side that ran into this one.
struct Collision2D {
  Collider2D* collider = nullptr;         // the other collider
  Collider2D* otherCollider = nullptr;    // this side's collider
  Entity* entity = nullptr;               // the other's body entity, else its collider's entity
  Rigidbody2D* rigidbody = nullptr;       // the other's body; null for blocks
  Rigidbody2D* otherRigidbody = nullptr;  // this side's body
  Vector2 normal;                         // unit, pointing from the other towards this side
  Vector2 point;                          // world point (mean of the contact points)
  Vector2 relativeVelocity;               // other's velocity minus this side's, at the contact
  int contactCount = 0;                   // 0 on exits
};

}  // namespace engine
