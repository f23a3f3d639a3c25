#pragma once

#include "platform/core/Math.h"

namespace engine {
class Collider2D;
}  // namespace engine

// A point probe that sees only what one stands on and runs into: torches and
// saplings are triggers the player passes through, so they never stop, carry
// or break a fall, nor hold up a torch. Which layers count stays with the mask.
class SolidProbe {
 public:
  // The first solid collider at the point on the mask's layers, or null.
  static engine::Collider2D* At(engine::Vector2 point, int layerMask);
};
