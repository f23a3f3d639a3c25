#pragma once

#include <vector>

#include "inventory/CraftingPanel.h"

class NormalCraftingRecipe;

// The crafting panel beside the open inventory: two ingredient slots and the
// catalogue's normal recipes.
class NormalCraftingManager : public CraftingPanel {
 public:
  engine::Ref<CraftingSlotDropManager> slot1;
  engine::Ref<CraftingSlotDropManager> slot2;
  engine::Ref<CraftingSlotDropManager> craftingSlot;
  // The catalogue's own list, taken on the first frame.
  const std::vector<const NormalCraftingRecipe*>* craftingDatabase = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void craftButtonPress();

 protected:
  size_t RecipeCount() const override;
  CraftingRecipeView Recipe(size_t index) const override;
  std::vector<CraftingSlotDropManager*> IngredientSlots() const override;
  CraftingSlotDropManager* OutputSlot() const override { return craftingSlot.get(); }
};
