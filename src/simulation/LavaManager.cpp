/*
 * Adds to the shared liquid flow what lava alone does. Two independent timers drive it: one runs
 * the common tick, which calls the burning step even while the cell is settled, the other checks
 * the player for damage.
 */
#include "simulation/LavaManager.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "player/HealthManager.h"

void LavaManager::Fields(engine::FieldVisitor& v) {
  LiquidManager::Fields(v);
  v("DroppedItem", DroppedItem);
  v("Cobblestone", Cobblestone);
}

void LavaManager::StartTicks() {
  // Drawn once per cell and used as first delay too, so neighbouring cells tick out of step.
  const float period = engine::Random::Range(1.01f, 2.3f);
  InvokeRepeating("LavaTick", period, period, [this] { LavaTick(); });
  InvokeRepeating("DamagePlayer", kDamagePeriod, kDamagePeriod, [this] { DamagePlayer(); });
}

void LavaManager::DamagePlayer() {
  engine::Entity* player = localPlayer ? localPlayer.get() : PlayerManager::player.get();
  if (!player) return;
  auto* health = player->GetComponent<HealthManager>();
  if (!health || health->dead) return;
  if (Holds(PlayerProbe(*player))) health->RecieveDamage(kDamage);
}

void LavaManager::BurnDroppedItems() {
  if (!DroppedItem) return;
  engine::Physics2D& physics = engine::Physics2D::Of(*scene());
  const engine::Vector2 p = entity()->position().xy();
  // One item burns per tick: with three in reach the last goes on the third tick. Those already
  // being destroyed don't use up the turn.
  for (engine::Collider2D* c : physics.QueryCircleAll(p, 0.5f, DroppedItem)) {
    engine::Entity* item = c->entity();
    if (item->destroyPending()) continue;
    scene()->Destroy(item);
    return;
  }
}
