/*
 * Makes mobs from their templates and runs each one's health, stagger, hit flash and death.
 * RecieveDamage and SetHealth both lead to Die, which marks the mob dead and calls the overridable
 * MobDied; the protected helpers are the steps from which a subclass builds its death. Start sets
 * up the repeating void check, and Update fades the flash.
 */
#include "mobs/MobManager.h"

#include "data/Item.h"
#include "data/PlayerManager.h"
#include "inventory/DroppedItemsManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr engine::Color kHurtColor{1, 0.25f, 0.2f, 1};
}  // namespace

MobManager* MobManager::Create(const Mob& mob, engine::Vector3 position, engine::Entity* container,
                               int health) {
  if (!mob.mob_prefab) {
    engine::Log::Warning("mob '", mob.mob_name, "' has no template; none is made");
    return nullptr;
  }
  const engine::EntityTemplate& prefab = *mob.mob_prefab;
  engine::Entity* e = engine::Instantiate(prefab, position, prefab.rotation(), container,
                                          container ? container->scene() : nullptr);
  if (!e) return nullptr;
  e->SetName(mob.mob_name);
  auto* manager = e->GetComponent<MobManager>();
  if (!manager) {
    engine::Log::Warning("the template of mob '", mob.mob_name, "' has no MobManager");
    // The entity is already in the scene, so it is destroyed again; otherwise a mob without health
    // would stay behind.
    e->scene()->Destroy(e);
    return nullptr;
  }
  // A kind authored in the template wins over the one passed in.
  if (!manager->mob) manager->mob = &mob;
  // Comes last because health of 0 or less runs MobDied within this call, and the drop needs mob
  // to be set. The caller still gets the manager of such a dead mob.
  manager->SetHealth(health);
  return manager;
}

void MobManager::Fields(engine::FieldVisitor& v) {
  v("mob_health", mob_health);
  v("mob", mob);
  v("hurtSound", hurtSound);
  v("deathSound", deathSound);
}

void MobManager::Start() {
  Initialize();
  InvokeRepeating("CheckForVoid", 1, 1, [this] { CheckForVoid(); });
}

void MobManager::Update() {
  if (flashLeft_ <= 0) return;
  flashLeft_ -= engine::Time::deltaTime;
  // With 0.1 s of the 0.25 s left the strength is 0.4; once time runs out, the final 0 puts the
  // original colours back.
  Tint(flashLeft_ > 0 ? flashLeft_ / kFlashTime : 0);
}

void MobManager::RecieveDamage(int damage) {
  if (dead_) return;
  mob_health -= damage;
  // Starts the stagger, during which Walk leaves the velocity alone.
  hurtAt_ = engine::Time::time;
  Flash();
  if (mob_health <= 0)
    Die();
  else
    PlaySound(hurtSound);
}

// Sets the value without flash, sound or stagger. A dead mob ignores it, so health cannot bring
// one back.
void MobManager::SetHealth(int health) {
  if (dead_) return;
  mob_health = health;
  if (mob_health <= 0) Die();
}

void MobManager::CheckForVoid() {
  // Checked once a second: a mob with 10 health below y = -20 dies at the second check.
  if (entity()->position().y < -20) RecieveDamage(5);
}

bool MobManager::staggered() const {
  // hurtAt_ starts far in the past, so a mob not yet hit can walk from time 0.
  return engine::Time::time - hurtAt_ < kStaggerTime;
}

void MobManager::Walk(float vx) {
  if (dead_ || staggered()) return;
  if (!body_) body_ = GetComponent<engine::Rigidbody2D>();
  engine::Rigidbody2D* body = body_.get();
  if (!body) return;
  engine::Vector2 v = body->velocity();
  if (v.x == vx) return;  // a resting body stays asleep
  // Only the sideways part changes; the vertical speed read above is written back as it was.
  v.x = vx;
  body->SetVelocity(v);
}

void MobManager::Die() {
  // Set before MobDied, so damage or SetHealth called during the death returns early and cannot
  // start it again.
  dead_ = true;
  MobDied();
}

void MobManager::BeginDeath(int maxDrop) {
  Invoke("Remove", kRemovalDelay, [this] { scene()->Destroy(entity()); });
  entity()->SetLayer(kDeadLayer);
  // Both ends can be drawn: a maxDrop of 2 gives 0, 1 or 2 items. Nothing drops if the kind has no
  // drop item or there is no drop manager.
  const int k = engine::Random::Range(0, maxDrop);
  if (k > 0 && mob && mob->drop)
    if (DroppedItemsManager* drops = DroppedItemsManager::manager.get())
      drops->dropItem(mob->drop, entity()->position(), k);
  PlaySound(deathSound);
}

void MobManager::FreezeBody() {
  if (auto* body = GetComponent<engine::Rigidbody2D>())
    body->SetBodyType(engine::RigidbodyType2D::kStatic);
}

void MobManager::SetTrigger() {
  for (engine::Collider2D* collider : entity()->GetComponents<engine::Collider2D>())
    collider->SetTrigger(true);
}

engine::Animator* MobManager::ModelAnimator() const {
  engine::Entity* model = entity()->GetChild(0);
  return model ? model->GetComponent<engine::Animator>() : nullptr;
}

void MobManager::Settle(float dy) {
  const engine::Vector3 p = entity()->position();
  entity()->SetPosition({p.x, p.y + dy, p.z});
}

void MobManager::Flash() {
  // Colours are recorded at the first flash only; recording them again at a hit in mid-flash would
  // take the reddened colours for the originals.
  if (tinted_.empty())
    for (engine::SpriteRenderer* r :
         entity()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      tinted_.push_back({r, r->color});
  flashLeft_ = kFlashTime;
  Tint(1);
}

void MobManager::Tint(float f) {
  for (const Tinted& t : tinted_) {
    // A renderer may have gone since its colour was recorded.
    engine::SpriteRenderer* r = t.renderer.get();
    if (!r) continue;
    const engine::Color c = t.color;
    // Blends each channel toward its product with kHurtColor and keeps alpha. A green of 0.8
    // becomes 0.2 at f = 1 and 0.5 at f = 0.5.
    r->SetColor({c.r + (kHurtColor.r * c.r - c.r) * f, c.g + (kHurtColor.g * c.g - c.g) * f,
                 c.b + (kHurtColor.b * c.b - c.b) * f, c.a});
  }
}

void MobManager::PlaySound(const engine::AudioClip* clip) const {
  if (!clip) return;
  if (PlayerManager* player = PlayerManager::playerManager.get()) player->playSoundEffect(clip);
}
