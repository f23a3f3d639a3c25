#pragma once

#include "platform/core/Math.h"

class Block;
namespace engine {
class Collider2D;
class Entity;
}  // namespace engine

// What the plants and torches ask of the cells around them.
class BlockProbe {
 public:
  // The entity of the first collider containing the point on these layers, or null.
  static engine::Entity* EntityAt(engine::Vector2 point, int layerMask);
  // The same, of solid colliders only: what a plant or a torch can rest on
  // (torches and saplings are triggers and hold nothing up).
  static engine::Entity* SolidAt(engine::Vector2 point, int layerMask);
  // The block an entity is (its BlockManager's), or null.
  static const Block* BlockOf(const engine::Entity* entity);
  // The block of the first collider at the point, or null.
  static const Block* BlockAt(engine::Vector2 point, int layerMask) {
    return BlockOf(EntityAt(point, layerMask));
  }
  // What would be in the way of a block growing into the cell: a block on the
  // ground layers at its centre, or anything of the occupant layers (the
  // player, mobs, liquids) reaching into it; null when the cell is free.
  static engine::Collider2D* Occupant(engine::Vector2 cell, int ground, int occupants);

  // The layers of the player (11), mobs (13) and liquids (4).
  static constexpr int kOccupants = (1 << 4) | (1 << 11) | (1 << 13);
};
