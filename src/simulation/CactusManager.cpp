/*
 * Start finds the block half a unit below, sets a repeating chance to grow through PlantTimer and
 * hands the support to Settle. Growth places a new entity one cell up, under the same parent.
 * Contact is handled apart from growth, by the layer of what touched the cactus.
 */
#include "simulation/CactusManager.h"

#include "data/Block.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/HealthManager.h"
#include "simulation/PlantTimer.h"

void CactusManager::Fields(engine::FieldVisitor& v) {
  v("cactus_prefab", cactus_prefab);
  v("cactus_block", cactus_block);
  v("ground", ground);
  v("player_layer", player_layer);
  v("mob_layer", mob_layer);
  v("dropped_item_layer", dropped_item_layer);
  v("occupants", occupants);
}

void CactusManager::Start() {
  const engine::Vector3 p = entity()->position();
  source_block = BlockProbe::SolidAt({p.x, p.y - 0.5f}, ground);
  PlantTimer::Start(*this, "GrowCactus", kMinPeriod, kMaxPeriod, [this] { GrowCactus(); });
  Settle(source_block.get());
}

void CactusManager::SupportGone() {
  // The support is held as a Ref, which tests false once its entity is gone; while it still
  // stands, nothing pops off.
  if (!source_block) PopOff(cactus_block, entity()->position());
}

bool CactusManager::CanGrowCactus() const {
  const engine::Vector3 p = entity()->position();
  const bool below = BlockProbe::BlockAt({p.x, p.y - 0.5f}, ground) == cactus_block;
  const bool belowThat = BlockProbe::BlockAt({p.x, p.y - 1}, ground) == cactus_block;
  // Cells are half a unit high: a cactus at y 3 looks at 2.5 and 2. The null test matters because
  // BlockAt also gives null for an empty cell, which would otherwise match an unset cactus_block.
  if (cactus_block && below && belowThat) return false;  // three tall already
  return !BlockProbe::Occupant({p.x, p.y + 0.5f}, ground, occupants);
}

void CactusManager::GrowCactus() {
  engine::Entity* self = entity();
  // The timer may fire when this cactus is already due to be destroyed, and then it must not leave
  // a new one above.
  if (self->destroyPending() || !cactus_prefab || !CanGrowCactus()) return;
  const engine::Vector3 p = self->position();
  engine::Entity* grown = engine::Instantiate(*cactus_prefab, {p.x, p.y + 0.5f, 0},
                                              self->eulerAngles(), self->parent());
  if (grown) grown->SetName(cactus_block ? cactus_block->name : cactus_prefab->root().name);
}

void CactusManager::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::Entity* other = collision.entity;
  if (!other || other->destroyPending()) return;
  const int layer = other->layer();
  if (layer == dropped_item_layer) {
    other->scene()->Destroy(other);
    return;
  }
  if (layer != player_layer && layer != mob_layer) return;
  if (engine::Rigidbody2D* body = collision.rigidbody) {
    // Points away from the cactus: with it at x 5 and the other at 5.4 the difference is -0.4, so
    // the push goes right. Equal positions also push right.
    const float side = entity()->position().x - other->position().x <= 0 ? 1 : -1;
    body->AddImpulse({side * kPushSideways, kPushUp});
  }
  if (layer == player_layer)
    if (HealthManager* health = other->GetComponent<HealthManager>())
      health->RecieveDamage(kDamage);
}
