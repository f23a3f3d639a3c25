#include "mobs/MobManager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

void MobManager::Fields(engine::FieldVisitor& v) {
  v("mob_health", mob_health);
  v("mob", mob);
}

void MobManager::Start() {
  Initialize();
  InvokeRepeating("CheckForVoid", 1, 1, [this] { CheckForVoid(); });
}

void MobManager::RecieveDamage(int damage) {
  mob_health -= damage;
  if (mob_health <= 0) MobDied();
}

void MobManager::SetHealth(int health) {
  mob_health = health;
  if (mob_health <= 0) MobDied();
}

void MobManager::CheckForVoid() {
  if (entity()->position().y < -20) RecieveDamage(5);
}
