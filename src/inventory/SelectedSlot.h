#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// A hot-bar slot the player can select with a tap: its item is then the one
// in the player's hand.
class SelectedSlot : public engine::Component {
 public:
  engine::Ref<engine::Entity> selectedSlotTexture;
  bool defaultSlot = false;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnPointerClick(engine::PointerEventData& data) override;

  // Moves the ring here and puts this slot's item entity into the hand.
  void Select();
};
