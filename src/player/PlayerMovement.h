#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "player/RunDirection.h"

namespace engine {
class Animator;
class Rigidbody2D;
class Collider2D;
}  // namespace engine

// Turns the held controls into running, jumping, swimming and climbing. The
// touch controls and the keyboard only set its state; gravity and landing are
// the physics world's.
class PlayerMovement : public engine::Component {
 public:
  static constexpr float kProbeSpread = 0.13f;  // the two feet of each probe
  static constexpr float kMaxFallSpeed = 20;
  static constexpr float kJumpImpulse = 3.5f;
  static constexpr float kJumpLockout = 0.2f;
  static constexpr float kStairClimbSpeed = 5;

  bool isRunning = false;
  bool isFloating = false;
  bool isSwimmingUp = false;
  bool isJumping = false;
  RunDirection direction = RunDirection::None;
  float speed = 3;
  int ground = 0;
  int fluid = 0;
  engine::Ref<engine::Animator> animControler;
  engine::Ref<engine::Entity> groundChecker;
  engine::Ref<engine::Entity> floatChecker;
  engine::Ref<engine::Entity> leftCollisionChecker;
  engine::Ref<engine::Entity> rightCollisionChecker;
  engine::Ref<engine::Rigidbody2D> rigidbody;
  float jumpTimer = kJumpLockout;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void updateRunning(RunDirection newDirection);
  void setSwimming(bool swimmingUp) { isSwimmingUp = swimmingUp; }
  void Jump();
  bool IsGrounded() const;
  bool IsFloating() const;

  // The player's movement, or null without a player.
  static PlayerMovement* Of();

 private:
  void SetRunBools(bool left, bool right);
  void SetRunBool(const char* name, bool value);
  // False when the probe's obstacle stops the run this frame.
  bool PassSideObstacle(engine::Collider2D* hit);
  // Stairs are climbed and beds passed; anything else solid stops the run.
  static bool IsStair(const engine::Collider2D* hit);
  static bool Stops(const engine::Collider2D* hit);
  // This frame's sideways step, cut where the side probe meets a wall.
  float StopShortOfObstacle(float step) const;
};
