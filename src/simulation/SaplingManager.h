#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "simulation/BlockProbe.h"
#include "simulation/RestingBlock.h"

class Block;
namespace engine {
class Collider2D;
class Entity;
class EntityTemplate;
}  // namespace engine

// A sapling on dirt or grass: now and then it grows into a tree of five wood
// blocks and up to thirteen leaves, and it pops off when its ground goes.
class SaplingManager : public RestingBlock {
 public:
  static constexpr int kMinPeriod = 60, kMaxPeriod = 139;
  // More occupied leaf cells than this and the tree waits.
  static constexpr int kMaxSkippedLeaves = 4;

  engine::Vector3 pos;
  std::vector<engine::Vector2> trunk_positions;
  std::vector<engine::Vector3> leaves_positions;
  const engine::EntityTemplate* wood = nullptr;
  const engine::EntityTemplate* leaves = nullptr;
  engine::Ref<engine::Entity> tr_blocks;
  const Block* dirt = nullptr;
  const Block* grass = nullptr;
  int ground = 0;
  const Block* leaves_Block = nullptr;
  engine::Ref<engine::Entity> source_block;
  // Besides blocks, what a tree never grows into: the player, mobs, liquids.
  int occupants = BlockProbe::kOccupants;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void GrowSapling();
  void CheckSourceBlock();
  // What stands in the trunk cells above the sapling (or in its own cell, of the occupants).
  std::vector<engine::Collider2D*> ReturnTrunkColliders() const;
  // One entry per leaf cell: what occupies it, null where it is free.
  std::vector<engine::Collider2D*> ReturnLeavesColliders() const;

 protected:
  void SupportGone() override { CheckSourceBlock(); }

 private:
  bool IsGround(const Block* block) const { return block && (block == dirt || block == grass); }
};
