#pragma once

#include "platform/core/Component.h"

class ItemManager;
class NewInventoryManager;

// A slot of a crafting panel. isRealItem: its item entity holds items the
// player put there or crafted, not a display of a recipe's needs; those go
// back to the inventory when the panel closes or the world is saved.
class AdditionalSlot : public engine::Component {
 public:
  bool isRealItem = false;

  void Fields(engine::FieldVisitor& v) override;

  // The item entity's stack (the slot entity's first child), or null.
  ItemManager* heldItems() const;
  // Gives the real items to the inventory, once: afterwards they are not real.
  virtual void HandBack(NewInventoryManager& inventory);
};
