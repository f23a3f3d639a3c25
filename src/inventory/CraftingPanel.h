#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "inventory/AdditionalSlotsManager.h"
#include "platform/core/Object.h"

class CraftingSlotDropManager;
class Item;
namespace engine {
class Text;
}

// One recipe as a crafting panel lays it out: up to three ingredients (an
// unused one has no item) and the result.
struct CraftingRecipeView {
  const Item* ingredient[3] = {nullptr, nullptr, nullptr};
  int amount[3] = {0, 0, 0};
  const Item* result = nullptr;
  int resultAmount = 0;
};

// What both crafting panels share: one recipe shown at a time, browsed with
// wrap-around, real items back in the inventory before the recipe changes,
// and a craft that turns the ingredients into the result in the output slot.
class CraftingPanel : public AdditionalSlotsManager {
 public:
  int32_t recipeIndex = 0;
  // Names the recipe's result and its place in the list, so a long list stays
  // easy to browse on a small screen.
  engine::Ref<engine::Text> recipeText;

  void Fields(engine::FieldVisitor& v) override;

  void changeRecipe(int indexChange);
  void NextRecipe() { changeRecipe(1); }
  void PreviousRecipe() { changeRecipe(-1); }

  // The recipe on show; empty (no result) when the list has none.
  CraftingRecipeView CurrentRecipe() const;

 protected:
  virtual size_t RecipeCount() const = 0;
  virtual CraftingRecipeView Recipe(size_t index) const = 0;
  virtual std::vector<CraftingSlotDropManager*> IngredientSlots() const = 0;
  virtual CraftingSlotDropManager* OutputSlot() const = 0;

  // Every ingredient slot holds enough real items, and there is a recipe.
  bool IngredientsReady() const;
  // The result joins the output slot; each ingredient slot gives up its need.
  void Craft();
};
