#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
class Entity;
}  // namespace engine
class MobManager;

// A pig wanders: every half minute or so, and whenever it is hit, a walk of up
// to four seconds in a random direction that ends at the first obstacle ahead.
// Pigs never jump.
class PigMovement : public engine::Component {
 public:
  static constexpr float kWalkTime = 4;

  float speed = 1;
  engine::Ref<engine::Entity> tr_pig_model;
  engine::Ref<engine::Entity> block_checker;
  bool is_moving = false;
  bool hadTurned = false;
  bool is_dead = false;
  int direction = 1;
  int collidingMask = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void RepeatWalking();
  void StopWalking();
  void ForceMoving() { RepeatWalking(); }
  void GetDirection();
  void Died() { is_dead = true; }

 private:
  void SetWalk(bool walking);
  MobManager* manager_ = nullptr;
  engine::Ref<engine::Animator> animator_;
};
