/*
 * Supplies the recipes of the chosen category to CraftingPanel and decides whether the output slot
 * has room for a craft. Start builds the category table; changeType picks a category and then
 * calls changeRecipe, which reads the new list through the overrides here and refills the slots.
 */
#include "inventory/AdvancedCraftingManager.h"

#include "data/AdvancedCraftingRecipe.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/Tool.h"
#include "inventory/CraftingSlotDropManager.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Text.h"

void AdvancedCraftingManager::Fields(engine::FieldVisitor& v) {
  CraftingPanel::Fields(v);
  v("slot1", slot1);
  v("slot2", slot2);
  v("slot3", slot3);
  v("craftingSlot", craftingSlot);
  v("typeText", typeText);
}

void AdvancedCraftingManager::Start() {
  typeDatabase.clear();
  if (GameDatabase* db = GameDatabase::gameDatabase.get()) {
    typeDatabase = {{"Blocks", &db->adv_Blocks},
                    {"Materials", &db->adv_Materials},
                    {"Decorations", &db->adv_Decorations},
                    {"Tools", &db->adv_Tools},
                    {"Walls", &db->adv_Walls}};
  }
  changeRecipe(0);
  changeType(0);
}

const std::vector<const AdvancedCraftingRecipe*>* AdvancedCraftingManager::Category() const {
  if (typeIndex < 0 || size_t(typeIndex) >= typeDatabase.size()) return nullptr;
  return typeDatabase[size_t(typeIndex)].craftingDatabase;
}

void AdvancedCraftingManager::changeType(int indexChange) {
  const int count = int(typeDatabase.size());
  // Wraps at both ends: with five categories, index 4 plus 1 becomes 0, and 0 minus 1 becomes 4.
  typeIndex += indexChange;
  if (typeIndex > count - 1)
    typeIndex = 0;
  else if (typeIndex < 0)
    typeIndex = count - 1;
  // With no categories, a step back leaves -1 after the wrap above, so the index is put back to 0.
  if (count == 0) typeIndex = 0;
  recipeIndex = 0;
  if (engine::Text* label = typeText.get())
    label->text = count > 0 ? typeDatabase[size_t(typeIndex)].name : std::string();
  changeRecipe(0);
}

size_t AdvancedCraftingManager::RecipeCount() const {
  const auto* recipes = Category();
  return recipes ? recipes->size() : 0;
}

CraftingRecipeView AdvancedCraftingManager::Recipe(size_t index) const {
  // Category() is dereferenced without a check, so callers must first test the index against
  // RecipeCount, as CurrentRecipe does; that count is 0 when there is no category.
  const AdvancedCraftingRecipe* r = (*Category())[index];
  if (!r) return {};
  return {{r->slotItem_1, r->slotItem_2, r->slotItem_3},
          {r->slotAmount_1, r->slotAmount_2, r->slotAmount_3},
          r->craftedItem,
          r->craftedAmount};
}

std::vector<CraftingSlotDropManager*> AdvancedCraftingManager::IngredientSlots() const {
  return {slot1.get(), slot2.get(), slot3.get()};
}

void AdvancedCraftingManager::craftButtonPress() {
  if (!IngredientsReady()) return;
  // Not null here, because IngredientsReady has already checked the output slot.
  CraftingSlotDropManager* output = craftingSlot.get();
  output->Refresh();
  const int current = output->itemAdded ? output->amount : 0;
  // For an ordinary item, 60 held plus 8 expected is over a limit of 64, so the press crafts
  // nothing and uses nothing up.
  const bool fits = current + output->expectedAmount <= output->expectedItem->stackLimit;
  // A tool's output amount is its durability: it goes into an empty output
  // slot whatever its stack limit.
  const bool newTool = dynamic_cast<const Tool*>(output->expectedItem) && !output->itemAdded;
  if (fits || newTool) Craft();
}
