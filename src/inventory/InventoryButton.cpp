/*
 * Turns a click into opening or closing the inventory window: Awake hooks Press to the button, and
 * Press either closes the window or leaves the choice to Toggle, which the keyboard uses too.
 */
#include "inventory/InventoryButton.h"

#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Button.h"

void InventoryButton::Fields(engine::FieldVisitor& v) {
  v("close", close);
}

void InventoryButton::Awake() {
  if (auto* button = entity()->GetComponent<engine::Button>()) {
    engine::Ref<InventoryButton> self(this);
    // Captures a Ref and not a bare pointer, so a click arriving after this component is gone
    // finds null and does nothing.
    button->onClick.AddListener([self] {
      if (InventoryButton* b = self.get()) b->Press();
    });
  }
}

void InventoryButton::Press() const {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (!inventory) return;
  if (close)
    inventory->switchInventory(false);
  else
    Toggle();
}

void InventoryButton::Toggle() {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (!inventory) return;
  if (inventory->isOpened) {
    inventory->switchInventory(false);
    return;
  }
  inventory->openNormalCrafting();
  inventory->switchInventory(true);
}
