#pragma once

#include "platform/core/Component.h"

// A slot of a side panel (crafting, furnace). isRealItem: its item entity
// holds items the player put there or crafted, not a display of a recipe's
// needs; those go back to the inventory when the panel closes.
class AdditionalSlot : public engine::Component {
 public:
  bool isRealItem = false;

  void Fields(engine::FieldVisitor& v) override;
};
