#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Block;
namespace engine {
class Material;
class Sprite;
class Entity;
}  // namespace engine

// On every block entity: what the block is, and its breaking state.
// Breaking comes with the block-breaking work.
class BlockManager : public engine::Component {
 public:
  const Block* block = nullptr;
  float hardness = 0;
  float currentHardness = 0;
  bool showDestroyTexture = true;
  float normalEfficiency = 1;
  bool isBreaking = false;
  const engine::Material* breakingMaterial = nullptr;
  const engine::Material* normalMaterial = nullptr;
  engine::Ref<engine::Entity> destroyTexture;
  std::vector<const engine::Sprite*> destroyPhases;

  void Fields(engine::FieldVisitor& v) override;
};
