/*
 * Moves the player sideways by changing its position, while the rigidbody carries jumps, falls and
 * swimming. Update first refreshes isFloating, then reads keys into the same fields the touch
 * controls write, lets death or an open inventory cancel the run, and only then applies swimming,
 * the jump lockout and the step. FixedUpdate limits the fall separately. The side probes are
 * tested before the step and again at its end, so the player neither starts into a wall nor runs
 * past its face.
 */
#include "player/PlayerMovement.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/Block.h"
#include "data/BlockIdentity.h"
#include "data/PlayerManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "player/HealthManager.h"
#include "player/SolidProbe.h"

void PlayerMovement::Fields(engine::FieldVisitor& v) {
  v("isRunning", isRunning);
  v("isFloating", isFloating);
  v("isSwimmingUp", isSwimmingUp);
  v("isJumping", isJumping);
  v("direction", direction);
  v("speed", speed);
  v("ground", ground);
  v("fluid", fluid);
  v("animControler", animControler);
  v("groundChecker", groundChecker);
  v("floatChecker", floatChecker);
  v("leftCollisionChecker", leftCollisionChecker);
  v("rightCollisionChecker", rightCollisionChecker);
  v("jumpTimer", jumpTimer);
}

PlayerMovement* PlayerMovement::Of() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<PlayerMovement>() : nullptr;
}

void PlayerMovement::Start() {
  // Not among the visited fields, so it is fetched here; the code that uses it copes with null.
  rigidbody = GetComponent<engine::Rigidbody2D>();
  // A direction and the jump button are held with two fingers at once.
  engine::Input::SetMultiTouchEnabled(true);
}

void PlayerMovement::updateRunning(RunDirection newDirection) {
  direction = newDirection;
  isRunning = direction != RunDirection::None;
}

void PlayerMovement::Update() {
  using engine::Input;
  const float dt = engine::Time::deltaTime;
  // Comes before the keys, because Jump refuses while isFloating is set.
  isFloating = IsFloating();

  if (Input::GetKey("D")) updateRunning(RunDirection::Right);
  if (Input::GetKey("A")) updateRunning(RunDirection::Left);
  if (Input::GetKeyDown("W")) {
    Jump();
    isSwimmingUp = true;
  }
  // Releasing either key stops the run for this frame; a key still held sets its direction again
  // on the next.
  if (Input::GetKeyUp("D")) updateRunning(RunDirection::None);
  if (Input::GetKeyUp("A")) updateRunning(RunDirection::None);
  if (Input::GetKeyUp("W")) isSwimmingUp = false;

  const HealthManager* health = GetComponent<HealthManager>();
  const NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  // Stands after the keys, so that a held one cannot restart the run.
  if ((health && health->Is_dead()) || (inventory && inventory->isOpened))
    updateRunning(RunDirection::None);

  if (isFloating && rigidbody) {
    // Both calls replace the whole velocity: the player sinks at 2 or rises at 3, and sideways
    // motion comes from the position step alone.
    rigidbody->SetVelocity({0, -2});
    if (isSwimmingUp) rigidbody->SetVelocity({0, 3});
  }

  // The timer runs only during a jump; once its 0.2 seconds are used up it is refilled and Jump is
  // allowed again.
  if (isJumping) jumpTimer -= dt;
  if (jumpTimer <= 0) {
    isJumping = false;
    jumpTimer = kJumpLockout;
  }

  if (!isRunning) {
    SetRunBools(false, false);
    return;
  }

  // Swimming up a wall lifts the player out of a pool onto its rim; on land the
  // jump control held down leaves the walls where they are.
  const bool pastWalls = isSwimmingUp && isFloating;
  if (!pastWalls) {
    auto probe = [&](const engine::Ref<engine::Entity>& checker) -> engine::Collider2D* {
      return checker ? SolidProbe::At(checker->position().xy(), ground) : nullptr;
    };
    engine::Collider2D* left = probe(leftCollisionChecker);
    engine::Collider2D* right = probe(rightCollisionChecker);
    // The direction is tested first because PassSideObstacle lifts the player on stairs, which
    // must not happen while running away from them.
    if (left && direction == RunDirection::Left && !PassSideObstacle(left)) {
      SetRunBool("RunLeft", false);
      return;
    }
    if (right && direction == RunDirection::Right && !PassSideObstacle(right)) {
      SetRunBool("RunRight", false);
      return;
    }
  }

  float sign = 0;
  if (direction == RunDirection::Left) {
    SetRunBools(true, false);
    sign = -1;
  } else if (direction == RunDirection::Right) {
    SetRunBools(false, true);
    sign = 1;
  }
  float step = sign * speed * dt;
  if (!pastWalls && sign != 0) step = StopShortOfObstacle(step);
  engine::Vector3 p = entity()->position();
  p.x += step;
  entity()->SetPosition(p);
}

float PlayerMovement::StopShortOfObstacle(float step) const {
  // A step that takes the side probe into a wall ends with the probe at the
  // wall's face. The body then keeps the probe's distance from the wall: close
  // enough to touch, it would catch on the seams between the wall's blocks
  // when it jumps or falls.
  const engine::Entity* checker = (step < 0 ? leftCollisionChecker : rightCollisionChecker).get();
  if (!checker) return step;
  const engine::Vector2 probe = checker->position().xy();
  engine::Collider2D* hit = SolidProbe::At({probe.x + step, probe.y}, ground);
  if (!hit || !Stops(hit)) return step;
  const engine::Rect wall = hit->bounds();
  const float toFace = step < 0 ? wall.xMax() - probe.x : wall.x - probe.x;
  // With the probe at 1.00, a step of 0.06 and the face at 1.04, the step becomes 0.04; a probe
  // already inside gives a negative distance and is held at 0. The bounds swap for leftward steps,
  // as clamp needs the lower one first.
  return step < 0 ? std::clamp(toFace, step, 0.0f) : std::clamp(toFace, 0.0f, step);
}

bool PlayerMovement::IsStair(const engine::Collider2D* hit) {
  std::string name = hit->entity()->name();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return name.find("stair") != std::string::npos;
}

bool PlayerMovement::Stops(const engine::Collider2D* hit) {
  if (IsStair(hit)) return false;
  const BlockIdentity* block = hit->entity()->GetComponent<BlockIdentity>();
  // The name must be exactly "Bed"; a collider without block data counts as a wall.
  return !(block && block->block && block->block->name == "Bed");
}

bool PlayerMovement::PassSideObstacle(engine::Collider2D* hit) {
  if (IsStair(hit)) {
    engine::Vector3 p = entity()->position();
    // Lifts by 5 units a second, 0.1 in a frame of 0.02 seconds, while the run continues sideways.
    p.y += kStairClimbSpeed * engine::Time::deltaTime;
    entity()->SetPosition(p);
    return true;
  }
  return !Stops(hit);
}

void PlayerMovement::FixedUpdate() {
  if (!rigidbody) return;
  const engine::Vector2 v = rigidbody->velocity();
  if (v.y <= -kMaxFallSpeed) rigidbody->SetVelocity({v.x, -kMaxFallSpeed});
}

void PlayerMovement::Jump() {
  // The lockout matters because the stick calls this on every frame it is held up, and the feet
  // may still touch ground just after the impulse.
  if (IsGrounded() && !isJumping && !isFloating) {
    if (rigidbody) rigidbody->AddImpulse({0, kJumpImpulse});
    isJumping = true;
  }
}

bool PlayerMovement::IsGrounded() const {
  if (!groundChecker) return false;
  const engine::Vector2 p = groundChecker->position().xy();
  // Either foot is enough, so the player can still jump while standing partly over an edge.
  return SolidProbe::At({p.x + kProbeSpread, p.y}, ground) ||
         SolidProbe::At({p.x - kProbeSpread, p.y}, ground);
}

bool PlayerMovement::IsFloating() const {
  // Liquids are triggers: here they are what the probe looks for.
  if (!floatChecker || !scene()) return false;
  engine::Physics2D& physics = engine::Physics2D::Of(*scene());
  const engine::Vector2 p = floatChecker->position().xy();
  return physics.QueryPoint({p.x + kProbeSpread, p.y}, fluid) ||
         physics.QueryPoint({p.x - kProbeSpread, p.y}, fluid);
}

void PlayerMovement::SetRunBool(const char* name, bool value) {
  if (engine::Animator* anim = animControler.get()) anim->SetBool(name, value);
}

void PlayerMovement::SetRunBools(bool left, bool right) {
  SetRunBool("RunLeft", left);
  SetRunBool("RunRight", right);
}
