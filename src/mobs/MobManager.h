#pragma once

#include "data/Mob.h"
#include "platform/core/Component.h"

// Health of one mob: it takes the player's hits and the void's damage, and
// runs its death when health reaches 0. Pigs and zombies add their own death
// (drop, animation, removal) by overriding MobDied.
class MobManager : public engine::Component {
 public:
  int mob_health = 0;
  const Mob* mob = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  virtual void Initialize() {}
  virtual void MobDied() {}
  virtual void RecieveDamage(int damage);

  void SetHealth(int health);
  int GetHealth() const { return mob_health; }
  void CheckForVoid();
};
