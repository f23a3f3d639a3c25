/*
 * Shows one recipe of a list at a time and crafts it, with subclasses supplying the list, the
 * ingredient slots and the output slot. changeRecipe returns real items to the inventory, moves
 * the index and then tells each slot what to expect. Craft needs a successful IngredientsReady
 * just before it, because it uses the output and ingredient slots without null checks.
 */
#include "inventory/CraftingPanel.h"

#include <string>

#include "data/Item.h"
#include "inventory/CraftingSlotDropManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Text.h"

void CraftingPanel::Fields(engine::FieldVisitor& v) {
  AdditionalSlotsManager::Fields(v);
  v("recipeText", recipeText);
}

CraftingRecipeView CraftingPanel::CurrentRecipe() const {
  const size_t count = RecipeCount();
  if (recipeIndex < 0 || size_t(recipeIndex) >= count) return {};
  return Recipe(size_t(recipeIndex));
}

void CraftingPanel::changeRecipe(int indexChange) {
  std::vector<CraftingSlotDropManager*> slots = IngredientSlots();
  slots.push_back(OutputSlot());
  // All slots are checked before the first is emptied, so without an inventory the panel stays
  // exactly as it was.
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  for (CraftingSlotDropManager* slot : slots)
    // Real ingredients and an uncollected result have nowhere else to go.
    if (slot && slot->isRealItem && !inventory) return;
  for (CraftingSlotDropManager* slot : slots)
    if (slot && slot->isRealItem) slot->HandBack(*inventory);

  const int count = int(RecipeCount());
  // Wraps at both ends: with 7 recipes, index 6 plus 1 becomes 0, and 0 minus 1 becomes 6. A step
  // of 0 keeps a valid index and just refills the slots.
  recipeIndex += indexChange;
  if (recipeIndex > count - 1)
    recipeIndex = 0;
  else if (recipeIndex < 0)
    recipeIndex = count - 1;
  // An empty list shows nothing and crafts nothing.
  if (count == 0) recipeIndex = 0;

  const CraftingRecipeView recipe = CurrentRecipe();
  const std::vector<CraftingSlotDropManager*> ingredients = IngredientSlots();
  for (size_t i = 0; i < ingredients.size() && i < 3; ++i)
    if (ingredients[i]) ingredients[i]->Expect(recipe.ingredient[i], recipe.amount[i]);
  if (CraftingSlotDropManager* output = OutputSlot())
    output->Expect(recipe.result, recipe.resultAmount);
  if (engine::Text* label = recipeText.get()) {
    // The label counts from 1, so index 0 of 7 recipes reads 1/7.
    label->text = recipe.result ? recipe.result->name + "  " + std::to_string(recipeIndex + 1) +
                                      "/" + std::to_string(count)
                                : std::string();
  }
}

bool CraftingPanel::IngredientsReady() const {
  if (!CurrentRecipe().result || !OutputSlot()) return false;
  for (CraftingSlotDropManager* slot : IngredientSlots())
    if (!slot || !slot->craftCheck()) return false;
  return true;
}

void CraftingPanel::Craft() {
  const CraftingRecipeView recipe = CurrentRecipe();
  OutputSlot()->AddCrafted(recipe.resultAmount);
  for (CraftingSlotDropManager* slot : IngredientSlots()) slot->UseUp();
}
