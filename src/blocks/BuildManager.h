#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Item;
class ItemManager;

// On the player entity: the hand. selectedSlot is the selected hot-bar slot's
// item entity (set by SelectedSlot); selectedItem follows it at the start of
// every frame. Building, attacking, eating and scooping come with the
// building work.
class BuildManager : public engine::Component {
 public:
  engine::Ref<ItemManager> selectedSlot;
  const Item* selectedItem = nullptr;

  void Update() override;
};
