#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Item;

// An item lying in the world: it ages, flies to the player once touched while
// the inventory has room, and goes when collected, too old, in the void or in lava.
class DroppedItem : public engine::Component {
 public:
  static constexpr float kFullTime = 90;  // seconds a new drop lies in the world

  const Item* item = nullptr;
  bool isSnapped = false;
  float timeLetfToDestroy = kFullTime;
  float speed = 8;
  engine::Ref<engine::Entity> player;
  int32_t amount = 1;
  int player_mask = 1 << 11;
  int liquid_mask = 1 << 4;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void setItem(const Item* newItem);
  void setItem(const Item* newItem, int newAmount);
};
