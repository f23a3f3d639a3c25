/*
 * Makes a slot the selected one by moving the shared ring onto it and giving its first child's
 * ItemManager to the PlayerHand. A click selects at once, while the default slot selects itself
 * from Update.
 */
#include "inventory/SelectedSlot.h"

#include "inventory/ItemManager.h"
#include "inventory/PlayerHand.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

void SelectedSlot::Fields(engine::FieldVisitor& v) {
  v("selectedSlotTexture", selectedSlotTexture);
  v("defaultSlot", defaultSlot);
}

void SelectedSlot::Update() {
  // Tries again each frame until a hand exists; clearing the flag afterwards keeps this from
  // overriding the player's later choice.
  if (defaultSlot && PlayerHand::Of()) {
    Select();
    defaultSlot = false;
  }
}

void SelectedSlot::OnPointerClick(engine::PointerEventData&) {
  Select();
}

void SelectedSlot::Select() {
  if (engine::Entity* ring = selectedSlotTexture.get()) {
    auto* ringRect = ring->GetComponent<engine::RectTransform>();
    auto* slotRect = entity()->GetComponent<engine::RectTransform>();
    if (ringRect && slotRect) {
      if (ring->parent() == entity()->parent()) {
        // Same layout parent: take the slot's place exactly, at any screen size.
        ringRect->anchorMin = slotRect->anchorMin;
        ringRect->anchorMax = slotRect->anchorMax;
        ringRect->pivot = slotRect->pivot;
        ringRect->anchoredPosition = slotRect->anchoredPosition;
      } else {
        // Under different parents the anchors are not comparable, so the ring goes to the slot's
        // centre on screen instead.
        ringRect->pivot = {0.5f, 0.5f};
        ringRect->SetScreenPosition(slotRect->ScreenCenter());
      }
    }
  }
  PlayerHand* hand = PlayerHand::Of();
  engine::Entity* itemEntity = entity()->GetChild(0);
  // A slot without an item entity clears the hand's selection instead of leaving the previous
  // slot's there.
  if (hand) hand->selectedSlot = itemEntity ? itemEntity->GetComponent<ItemManager>() : nullptr;
}
