/*
 * Declares a crafting panel that steps through categories as well as recipes. CraftingPanel does
 * the slot work and asks this class for recipes and slots through the protected overrides.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/TypeDatabase.h"
#include "inventory/CraftingPanel.h"

// The crafting table's panel: three ingredient slots and the catalogue's
// advanced recipes in five categories.
class AdvancedCraftingManager : public CraftingPanel {
 public:
  engine::Ref<CraftingSlotDropManager> slot1;
  engine::Ref<CraftingSlotDropManager> slot2;
  engine::Ref<CraftingSlotDropManager> slot3;
  engine::Ref<CraftingSlotDropManager> craftingSlot;
  engine::Ref<engine::Text> typeText;
  // Points to the game database's own lists, so the database must outlive these entries; empty
  // when there is no database.
  std::vector<TypeDatabase> typeDatabase;  // built on the first frame
  // Index into typeDatabase; changeType leaves it at 0 when that table is empty.
  int32_t typeIndex = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void changeType(int indexChange);
  void NextType() { changeType(1); }
  void PreviousType() { changeType(-1); }
  void craftButtonPress();

 protected:
  size_t RecipeCount() const override;
  CraftingRecipeView Recipe(size_t index) const override;
  std::vector<CraftingSlotDropManager*> IngredientSlots() const override;
  CraftingSlotDropManager* OutputSlot() const override { return craftingSlot.get(); }

 private:
  const std::vector<const AdvancedCraftingRecipe*>* Category() const;
};
