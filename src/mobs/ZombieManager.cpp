/*
 * Runs a one-second timer that burns the zombie by day, and stages its death by stopping its
 * movement and playing the death animation.
 */
#include "mobs/ZombieManager.h"

#include "data/DayClock.h"
#include "mobs/ZombieMovement.h"
#include "platform/core/Entity.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

void ZombieManager::Initialize() {
  InvokeRepeating("CheckForDay", 1, 1, [this] { CheckForDay(); });
}

void ZombieManager::CheckForDay() {
  const DayClock* clock = DayClock::current.get();
  // Without a clock nothing burns. By day each tick costs 3 health, so 10 health would last four
  // ticks.
  if (isDead() || !clock || !clock->isDay()) return;
  MobManager::RecieveDamage(kBurnDamage);
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddImpulse({0, 1});
}

void ZombieManager::MobDied() {
  BeginDeath(kMaxDrop);
  FreezeBody();
  SetTrigger();
  if (auto* movement = GetComponent<ZombieMovement>()) movement->Died();
  if (engine::Animator* animator = ModelAnimator()) animator->Play("Death_Zombie");
  Settle(kDeathDrop);
}
