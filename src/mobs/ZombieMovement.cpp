/*
 * Two timers set up in Start feed the state that Update acts on: CheckForChase looks for a target
 * twice a second, and ForceMoving starts a short wander while there is none. Update turns this
 * into a direction, run flags on the model's animator and a speed for MobManager, then probes the
 * ground layer ahead to hop or stop. A chase outranks a wander, because Update rewrites is_walking
 * and direction each frame while a target is set.
 */
#include "mobs/ZombieMovement.h"

#include <cmath>

#include "data/HostileMob.h"
#include "data/PlayerManager.h"
#include "mobs/MobManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "player/HealthManager.h"

void ZombieMovement::Fields(engine::FieldVisitor& v) {
  v("player_layer", player_layer);
  v("ground_layer", ground_layer);
  v("block_right_up", block_right_up);
  v("block_right_down", block_right_down);
  v("block_left_up", block_left_up);
  v("block_left_down", block_left_down);
  v("attackSound", attackSound);
  v("chasing_player", chasing_player);
  v("canAttack", canAttack);
  v("is_dead", is_dead);
  v("is_walking", is_walking);
  v("direction", direction);
}

// is_dead stays as it is: a zombie that died before its first frame stays dead.
void ZombieMovement::Start() {
  manager_ = GetComponent<MobManager>();
  InvokeRepeating("CheckForChase", 0.5f, 0.5f, [this] { CheckForChase(); });
  const int every = engine::Random::Range(12, 15);
  InvokeRepeating("ForceMoving", float(every), float(every), [this] { ForceMoving(); });
  canAttack = true;
}

void ZombieMovement::CheckForChase() {
  // A target once noticed is kept; Update alone drops it, when it gets too far away.
  if (chasing_player) return;
  const engine::Vector2 at = entity()->position().xy();
  if (engine::Collider2D* found =
          engine::Physics2D::Of(*scene()).QueryCircle(at, kNoticeRadius, player_layer))
    chasing_player = found->entity();
}

void ZombieMovement::GetDirection() {
  direction = engine::Random::Direction();
}

void ZombieMovement::ForceMoving() {
  // A dead zombie's timers run on until it goes; its body must not turn round.
  if (chasing_player || is_dead) return;
  GetDirection();
  is_walking = true;
  SetRun(direction, true);
  Invoke("StopMoving", kWanderTime, [this] { StopMoving(); });
}

// A stop left over from a wander may fire during a chase; it lasts only until the next Update,
// which sets is_walking and the run flag again.
void ZombieMovement::StopMoving() {
  is_walking = false;
  SetRun(direction, false);
}

void ZombieMovement::Update() {
  if (is_dead) return;
  if (!manager_) manager_ = GetComponent<MobManager>();
  const engine::Vector3 me = entity()->position();
  engine::Entity* player = chasing_player.get();
  if (player) {
    const engine::Vector3 them = player->position();
    is_walking = true;
    direction = me.x > them.x ? -1 : 1;
    // The opposite flag is cleared first, so RunLeft and RunRight are not both set after the
    // player crosses to the other side.
    SetRun(-direction, false);
    SetRun(direction, true);
    const float dx = std::fabs(me.x - them.x);
    if (dx < kStrikeReach && std::fabs(me.y - them.y) <= kStrikeHeight) Strike(*player);
    // Only sideways distance counts here, and the limit of 3 lies beyond the notice radius of 2.5:
    // a player 2.8 away is still followed but would not be newly noticed, so the chase does not
    // flicker at the edge.
    if (dx > kGiveUpDistance) {
      chasing_player = nullptr;
      SetRun(direction, false);
      is_walking = false;
      if (manager_) manager_->Walk(0);
      return;
    }
  }
  if (!is_walking) {
    if (manager_) manager_->Walk(0);
    return;
  }
  if (manager_) manager_->Walk(kSpeed * float(direction));

  const bool right = direction > 0;
  const bool up = Probe(right ? block_right_up : block_left_up);
  const bool down = Probe(right ? block_right_down : block_left_down);
  // A block at the lower probe with a free upper one is a single step, worth a hop. Both blocked
  // is a wall: a wanderer gives up there, while a chaser keeps pushing towards the player.
  if (down && !up) {
    auto* body = GetComponent<engine::Rigidbody2D>();
    // Only from a standstill in height, so it never hops again in mid-air.
    if (body && body->velocity().y == 0) body->AddImpulse({0, kHop});
  } else if (down && up && !player) {
    is_walking = false;
    SetRun(direction, false);
    if (manager_) manager_->Walk(0);
  }
}

void ZombieMovement::Strike(engine::Entity& player) {
  if (!canAttack) return;
  auto* health = player.GetComponent<HealthManager>();
  // These checks come before canAttack is cleared, so a target that is dead or has no health does
  // not use up the cooldown.
  if (!health || health->dead) return;
  canAttack = false;
  Invoke("ResetAttack", kAttackCoolDown, [this] { ResetAttack(); });
  const auto* hostile = manager_ ? dynamic_cast<const HostileMob*>(manager_->mob) : nullptr;
  // A mob that is not a HostileMob strikes for 0, yet the push, sound and animation still follow.
  health->RecieveDamage(hostile ? hostile->damage : 0);
  // Update has just pointed direction at the player, so the push leads away from the zombie: at x
  // 4 with the player at 4.3, direction is 1 and the impulse is (2, 2).
  if (auto* body = player.GetComponent<engine::Rigidbody2D>())
    body->AddImpulse({direction > 0 ? 2.0f : -2.0f, 2.0f});
  if (PlayerManager* sounds = PlayerManager::playerManager.get())
    sounds->playSoundEffect(attackSound);
  // animator_ is filled in by SetRun, which Update calls before Strike.
  if (engine::Animator* animator = animator_.get()) animator->SetTrigger("Attack");
}

// A probe point that is not set counts as free space.
bool ZombieMovement::Probe(const engine::Ref<engine::Entity>& point) const {
  const engine::Entity* at = point.get();
  return at && engine::Physics2D::Of(*scene()).QueryPoint(at->position().xy(), ground_layer);
}

void ZombieMovement::SetRun(int towards, bool running) {
  engine::Entity* model = entity()->GetChild(0);
  if (!model) return;
  if (!animator_) animator_ = model->GetComponent<engine::Animator>();
  if (engine::Animator* animator = animator_.get())
    animator->SetBool(towards > 0 ? "RunRight" : "RunLeft", running);
  if (running) {
    // The model faces the way it runs, and keeps facing it when it stops.
    engine::Vector3 s = model->localScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 0.8 towards -1
    // becomes -0.8 and stays there. towards must be 1 or -1, or the model would change size.
    const float facing = std::fabs(s.x) * float(towards);
    if (s.x != facing) model->SetLocalScale({facing, s.y, s.z});
  }
}
