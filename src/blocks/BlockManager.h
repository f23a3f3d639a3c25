#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/BlockIdentity.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Block;
class BuildManager;
namespace engine {
class Material;
class EntityTemplate;
class Sprite;
class Entity;
}  // namespace engine

// On every block entity: what the block is (its `block`, declared in
// BlockIdentity), and breaking it by press-and-hold. Only the block under the
// finger does any work per frame.
class BlockManager : public BlockIdentity {
 public:
  static constexpr float kReach = 2;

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
  void Start() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

  void StartBreaking();
  void CancelBreaking();
  void DestroyBlock();
  virtual void DropItem();

  // One frame of a break in progress: the hardness falls, the crack deepens.
  void BreakingFrame();

  // The crack picture for the remaining share f of the hardness: 0 to 9, or
  // -1 while the overlay keeps its own picture.
  static int CrackStage(float f);
  // Ends any break going on at the world point.
  static void CancelBreakingAt(engine::Vector2 point);
  // How fast the hand breaks this block now.
  float BreakingRate() const;

 protected:
  // The player's hand, or null without a player.
  static BuildManager* Hand();

 private:
  void Press();
  void Tick(bool on);

  engine::Ref<engine::Component> ticker_;
  const std::vector<const engine::Sprite*>* sharedPhases_ = nullptr;
};
