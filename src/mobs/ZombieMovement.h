#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class Entity;
}  // namespace engine
class MobManager;

// A zombie wanders now and then, notices the player within 2.5 units, follows
// the player sideways, hops single steps and strikes when close, at most once
// every 1.5 seconds.
class ZombieMovement : public engine::Component {
 public:
  static constexpr float kSpeed = 1;
  static constexpr float kNoticeRadius = 2.5f;
  // Near enough sideways to strike, and how far up or down a strike reaches:
  // no higher than the zombie notices, so a zombie under a floor strikes no one.
  static constexpr float kStrikeReach = 0.5f;
  static constexpr float kStrikeHeight = kNoticeRadius;
  static constexpr float kGiveUpDistance = 3;
  static constexpr float kAttackCoolDown = 1.5f;
  static constexpr float kWanderTime = 3;
  static constexpr float kHop = 3.5f;

  int player_layer = 0;
  int ground_layer = 0;
  engine::Ref<engine::Entity> block_right_up, block_right_down, block_left_up, block_left_down;
  const engine::AudioClip* attackSound = nullptr;
  engine::Ref<engine::Entity> chasing_player;
  bool canAttack = true;
  bool is_dead = false;
  bool is_walking = false;
  int direction = 1;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void CheckForChase();
  void ForceMoving();
  void StopMoving();
  void ResetAttack() { canAttack = true; }
  void GetDirection();
  void Died() { is_dead = true; }

 private:
  void SetRun(int towards, bool running);
  void Strike(engine::Entity& player);
  bool Probe(const engine::Ref<engine::Entity>& point) const;
  MobManager* manager_ = nullptr;
  engine::Ref<engine::Animator> animator_;
};
