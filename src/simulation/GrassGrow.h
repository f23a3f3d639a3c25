#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Block;
namespace engine {
class Entity;
}

// Grass spreads onto a neighbouring dirt block now and then, and turns back
// into dirt once something solid covers it.
class GrassGrow : public engine::Component {
 public:
  static constexpr int kMinGrowPeriod = 60, kMaxGrowPeriod = 139;
  static constexpr int kMinDirtPeriod = 10, kMaxDirtPeriod = 19;

  engine::Vector3 position;
  const Block* grass = nullptr;
  const Block* dirt = nullptr;
  engine::Ref<engine::Entity> tr_blocks;
  int ground = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void GrowGrass();
  void BecomeDirt();

 private:
  // Puts a block of `block` where `old` stands, in its place and turn, and removes `old`.
  void Replace(engine::Entity* old, const Block* block);
};
