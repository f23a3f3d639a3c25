#pragma once

#include <vector>

#include "data/Mob.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class Entity;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

// Health of one mob: it takes the player's hits and the void's damage, and
// runs its death when health reaches 0. Pigs and zombies add their own death
// (drop, animation, removal) by overriding MobDied.
class MobManager : public engine::Component {
 public:
  // How long a hit mob keeps the knock-back it was given before walking again.
  static constexpr float kStaggerTime = 0.3f;
  static constexpr float kFlashTime = 0.25f;
  static constexpr float kRemovalDelay = 1.5f;
  // Dead mobs leave the queries and strikes of the living.
  static constexpr int kDeadLayer = 2;

  int mob_health = 0;
  const Mob* mob = nullptr;
  // Played on the player's effects source: a hit that leaves the mob alive, and its death.
  const engine::AudioClip* hurtSound = nullptr;
  const engine::AudioClip* deathSound = nullptr;

  // A mob of that kind from its template, under the container at the position,
  // named after its kind, with that health (its death runs at once at 0 or
  // less). The spawner and the world loader both make their mobs here.
  static MobManager* Create(const Mob& mob, engine::Vector3 position, engine::Entity* container,
                            int health);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  virtual void Initialize() {}
  virtual void MobDied() {}
  virtual void RecieveDamage(int damage);

  // Health at 0 or less: the death, once. Damage to a dead mob changes nothing,
  // so a mob lying dead in daylight or the void never drops its items twice.
  void SetHealth(int health);
  int GetHealth() const { return mob_health; }
  void CheckForVoid();

  bool isDead() const { return dead_; }
  // Just hit: movement leaves the knock-back alone for a moment.
  bool staggered() const;
  // Walks sideways at vx units a second through the body, so a wall stops the
  // mob whatever the frame time; falling stays the physics'. A staggered mob
  // keeps its knock-back.
  void Walk(float vx);

 protected:
  // The first death steps every mob shares, in their order: the removal is
  // scheduled, the mob moves to the dead layer and 0 to maxDrop items of its
  // kind drop (none at all for 0).
  void BeginDeath(int maxDrop);
  // The body stops where it is and its collider no longer blocks anything.
  void FreezeBody();
  void SetTrigger();
  // The first child carries the model's animation controller.
  engine::Animator* ModelAnimator() const;
  // The last death step: the dead model settles by dy.
  void Settle(float dy);

 private:
  void Die();
  // A hit shows as a red flash that fades over kFlashTime.
  void Flash();
  void Tint(float amount);
  void PlaySound(const engine::AudioClip* clip) const;

  bool dead_ = false;
  engine::Ref<engine::Rigidbody2D> body_;
  double hurtAt_ = -1e9;
  float flashLeft_ = 0;
  struct Tinted {
    engine::Ref<engine::SpriteRenderer> renderer;
    engine::Color color;
  };
  std::vector<Tinted> tinted_;
};
