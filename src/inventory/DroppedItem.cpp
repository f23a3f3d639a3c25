/*
 * Drives one dropped item through its life: a countdown, a touch test against the player, a
 * straight flight to them, and removal. Setting the item restarts the countdown, so a caller with
 * a remaining time to restore must write it afterwards, as DroppedItemsManager::dropItem does.
 */
#include "inventory/DroppedItem.h"

#include <algorithm>

#include "data/Item.h"
#include "data/PlayerManager.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kContactRadius = 0.5f;
constexpr float kPickUpDistance = 0.2f;
constexpr float kVoidDepth = -20;
}  // namespace

void DroppedItem::Fields(engine::FieldVisitor& v) {
  v("item", item);
  v("speed", speed);
  v("amount", amount);
  v("player_mask", player_mask);
  v("liquid_mask", liquid_mask);
}

void DroppedItem::setItem(const Item* newItem) {
  item = newItem;
  timeLetfToDestroy = DroppedItemsManager::kLifetime;
  engine::Entity* icon = entity() ? entity()->GetChild(0) : nullptr;
  auto* renderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer) renderer->SetSprite(newItem ? newItem->icon : nullptr);
}

void DroppedItem::setItem(const Item* newItem, int newAmount) {
  setItem(newItem);
  amount = newAmount;
}

void DroppedItem::Start() {
  player = PlayerManager::player;
}

void DroppedItem::Update() {
  engine::Entity* self = entity();
  engine::Scene* s = scene();
  timeLetfToDestroy -= engine::Time::deltaTime;
  if (timeLetfToDestroy <= 0) s->Destroy(self);

  engine::Entity* target = player.get();
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  engine::Physics2D& physics = engine::Physics2D::Of(*s);
  const engine::Vector2 here = self->position().xy();
  if (target) {
    // Decided afresh on every frame of contact, so an inventory that has filled up ends the
    // flight. Out of contact the last answer stands, and a snapped item keeps chasing a player who
    // runs ahead.
    for (engine::Collider2D* c : physics.QueryCircleAll(here, kContactRadius, player_mask))
      if (c->entity() == target) isSnapped = inventory && inventory->canAddItem(item);
  }

  if (isSnapped && target) {
    const engine::Vector3 from = self->position();
    const engine::Vector3 to = target->position();
    const engine::Vector3 toward = to - from;
    const float distance = toward.Magnitude();
    const float step = speed * engine::Time::deltaTime;
    // At speed 8 and a frame of 0.02 s the step is 0.16: from 0.4 away the item covers 40% of the
    // gap, from 0.1 away it lands exactly on the player. The test prevents overshooting and a
    // division by zero.
    self->SetPosition(distance <= step || distance <= 0 ? to : from + toward * (step / distance));
    // The flight replaces the fall: no speed is gathered while flying.
    if (auto* body = self->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    // Measured after the move, so an item that arrives in this frame is collected in it.
    if (engine::Vector3::Distance(self->position(), target->position()) <= kPickUpDistance) {
      if (inventory) inventory->addItemToInventory(item, amount);
      if (PlayerManager* pm = PlayerManager::playerManager.get()) pm->playPickUpSound();
      s->Destroy(self);
    }
  }

  if (self->position().y < kVoidDepth) s->Destroy(self);

  const std::vector<engine::Collider2D*> liquids =
      physics.QueryPointAll(self->position().xy(), liquid_mask);
  // Only the first liquid found at the item's centre is asked for its name.
  if (!liquids.empty() && liquids.front()->entity()->name() == "Lava") s->Destroy(self);
}
