#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class Item;
class DroppedItem;
namespace engine {
class EntityTemplate;
}

// Makes dropped items, each a child of this container entity (the one the
// saver walks).
class DroppedItemsManager : public engine::Component {
 public:
  static inline engine::Ref<DroppedItemsManager> manager;
  static constexpr float kLifetime = 90;

  const engine::EntityTemplate* dropPrefab = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // One item, 90 s to live; a stack; a stack with the time it has left (loading).
  DroppedItem* dropItem(const Item* item, engine::Vector3 pos);
  DroppedItem* dropItem(const Item* item, engine::Vector3 pos, int amount);
  DroppedItem* dropItem(const Item* item, engine::Vector3 pos, int amount, float time_left);

 private:
  DroppedItem* Create(const Item* item, engine::Vector3 pos, int amount);
  void KeepOutOfBlocks(engine::Entity& item, engine::Vector3 origin);
};
