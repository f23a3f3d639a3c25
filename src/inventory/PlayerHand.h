#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Item;
class ItemManager;

// The hand on the player entity: the selected hot-bar slot's item entity and
// the item in it. BuildManager (in blocks/, above the inventory) is the hand
// of the game and does the work with it; the inventory selects slots and reads
// the hand through this.
class PlayerHand : public engine::Component {
 public:
  engine::Ref<ItemManager> selectedSlot;
  const Item* selectedItem = nullptr;

  // The player's hand, or null without a player.
  static PlayerHand* Of();
};
