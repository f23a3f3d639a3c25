#include "inventory/DroppedItemsManager.h"

#include "data/Item.h"
#include "inventory/DroppedItem.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"

namespace {
constexpr int kDroppedItemLayer = 8;
constexpr int kPlayerLayer = 11;
constexpr int kMobLayer = 13;
}  // namespace

void DroppedItemsManager::Fields(engine::FieldVisitor& v) {
  v("dropPrefab", dropPrefab);
}

void DroppedItemsManager::Awake() {
  if (!manager) manager = this;
  // Items rest on blocks but must not be pushed about by the player or mobs,
  // nor pile on one another.
  if (engine::Scene* s = scene()) {
    auto& physics = engine::Physics2D::Of(*s);
    physics.IgnoreLayerCollision(kDroppedItemLayer, kPlayerLayer);
    physics.IgnoreLayerCollision(kDroppedItemLayer, kMobLayer);
    physics.IgnoreLayerCollision(kDroppedItemLayer, kDroppedItemLayer);
  }
}

DroppedItem* DroppedItemsManager::dropItem(const Item* item, engine::Vector3 pos) {
  return Create(item, pos, 1);
}

DroppedItem* DroppedItemsManager::dropItem(const Item* item, engine::Vector3 pos, int amount) {
  return Create(item, pos, amount);
}

DroppedItem* DroppedItemsManager::dropItem(const Item* item, engine::Vector3 pos, int amount,
                                           float time_left) {
  DroppedItem* dropped = Create(item, pos, amount);
  if (dropped) dropped->timeLetfToDestroy = time_left;
  return dropped;
}

DroppedItem* DroppedItemsManager::Create(const Item* item, engine::Vector3 pos, int amount) {
  if (!item) return nullptr;
  if (!dropPrefab) {
    engine::Log::Error("DroppedItemsManager has no dropped-item template; ", amount, " ",
                       item->name, " not dropped");
    return nullptr;
  }
  const float r = engine::Random::Range(-0.4f, 0.4f);
  engine::Entity* e = engine::Instantiate(*dropPrefab, {pos.x + r, pos.y, pos.z},
                                          dropPrefab->rotation(), entity(), scene());
  if (!e) return nullptr;
  e->SetName(item->name + "_dropped");
  auto* dropped = e->GetComponent<DroppedItem>();
  if (!dropped) {
    engine::Log::Error("Dropped-item template ", dropPrefab->path(), " has no DroppedItem");
    scene()->Destroy(e);
    return nullptr;
  }
  dropped->setItem(item);
  dropped->amount = amount;
  return dropped;
}
