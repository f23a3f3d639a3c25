#pragma once

#include "inventory/PlayerHand.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Block;
class Item;
class ItemManager;

// On the player entity: the hand, and what a new touch in the world does with
// it - eat, hit a mob, scoop a liquid source or place a block in the tapped
// cell. selectedSlot (declared in PlayerHand) is the selected hot-bar slot's
// item entity, set by SelectedSlot; selectedItem follows it at the start of
// every frame.
class BuildManager : public PlayerHand {
 public:
  static constexpr float kReach = 2;
  static constexpr float kFloor = -20;
  static constexpr float kAttackCoolDown = 0.5f;

  int mob_layerMask = 0;
  engine::Ref<engine::Entity> world;
  bool canAttack = true;
  const Item* WaterBucket = nullptr;
  const Item* LavaBucket = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // One tap at the world point: what a new touch there does.
  void Tap(engine::Vector2 point);

  void PlaceBlock(const Block* block, engine::Vector3 position);
  // Something went into the world from this touch: for the rest of it the
  // finger breaks nothing, not even the block that appears under it. It
  // counts among the blocks the player built.
  void Built();
  bool TouchHasBuilt() const;
  void FluidPickUp(engine::Entity* fluid);
  bool IsPointerOverUIObject() const;
  void ResetAttack();

  // The centre of the grid cell a world point falls in; halfway rounds to even.
  static engine::Vector2 CellOf(engine::Vector2 point);

 private:
  bool Eat();
  bool Attack(engine::Vector2 point);

  bool builtThisTouch_ = false;
};
