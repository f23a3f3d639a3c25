#include "mobs/PigManager.h"

#include "mobs/PigMovement.h"
#include "platform/core/Entity.h"
#include "platform/render/Animator.h"

// The check for death comes first so that hitting a dead pig starts no new walk; if this hit
// kills, PigMovement::Update ignores the walk because is_dead is set.
void PigManager::RecieveDamage(int damage) {
  if (isDead()) return;
  MobManager::RecieveDamage(damage);
  if (auto* movement = GetComponent<PigMovement>()) movement->RepeatWalking();
}

void PigManager::MobDied() {
  BeginDeath(kMaxDrop);
  FreezeBody();
  if (auto* movement = GetComponent<PigMovement>()) movement->Died();
  SetTrigger();
  if (engine::Animator* animator = ModelAnimator()) animator->SetBool("IsDead", true);
  Settle(kDeathRise);
}
