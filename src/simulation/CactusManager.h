#pragma once

#include "platform/core/Object.h"
#include "simulation/BlockProbe.h"
#include "simulation/RestingBlock.h"

class Block;
namespace engine {
class Entity;
class EntityTemplate;
}  // namespace engine

// A cactus on sand or cactus: it grows upwards to three blocks, pricks what
// touches it (the player is hurt, a mob pushed, a dropped item destroyed) and
// pops off when the block below goes, so a column falls apart one a frame.
class CactusManager : public RestingBlock {
 public:
  static constexpr int kMinPeriod = 80, kMaxPeriod = 119;
  static constexpr int kDamage = 1;
  // The push away from the cactus, sideways and up.
  static constexpr float kPushSideways = 2, kPushUp = 1;

  const engine::EntityTemplate* cactus_prefab = nullptr;
  const Block* cactus_block = nullptr;
  engine::Ref<engine::Entity> source_block;
  int ground = 0;
  int player_layer = 11;
  int mob_layer = 13;
  int dropped_item_layer = 8;
  // Besides blocks, what a cactus never grows into: the player, mobs, liquids.
  int occupants = BlockProbe::kOccupants;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  bool CanGrowCactus() const;
  void GrowCactus();

 protected:
  void SupportGone() override;
};
