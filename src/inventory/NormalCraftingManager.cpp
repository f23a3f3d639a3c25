/*
 * Supplies two-ingredient recipes and their slots to the shared CraftingPanel code, and guards the
 * craft button. Start borrows the catalogue's recipe list before it selects the first recipe,
 * because the recipe lookups read through that pointer.
 */
#include "inventory/NormalCraftingManager.h"

#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/NormalCraftingRecipe.h"
#include "inventory/CraftingSlotDropManager.h"
#include "platform/core/FieldVisitor.h"

void NormalCraftingManager::Fields(engine::FieldVisitor& v) {
  CraftingPanel::Fields(v);
  v("slot1", slot1);
  v("slot2", slot2);
  v("craftingSlot", craftingSlot);
}

void NormalCraftingManager::Start() {
  if (GameDatabase* db = GameDatabase::gameDatabase.get())
    craftingDatabase = &db->normalCraftingRecipeDatabase;
  changeRecipe(0);
}

size_t NormalCraftingManager::RecipeCount() const {
  return craftingDatabase ? craftingDatabase->size() : 0;
}

CraftingRecipeView NormalCraftingManager::Recipe(size_t index) const {
  // The list pointer is used unchecked, so an index must be below RecipeCount(), which is 0 while
  // there is no catalogue.
  const NormalCraftingRecipe* r = (*craftingDatabase)[index];
  if (!r) return {};
  // The view has room for three ingredients; the third is filled with null and 0.
  return {{r->slotItem_1, r->slotItem_2, nullptr},
          {r->slotAmount_1, r->slotAmount_2, 0},
          r->craftedItem,
          r->craftedAmount};
}

std::vector<CraftingSlotDropManager*> NormalCraftingManager::IngredientSlots() const {
  return {slot1.get(), slot2.get()};
}

void NormalCraftingManager::craftButtonPress() {
  if (!IngredientsReady()) return;
  CraftingSlotDropManager* output = craftingSlot.get();
  output->Refresh();
  // While nothing is crafted yet the output shows one craft's worth, so a
  // first craft needs room for two.
  if (output->expectedAmount + output->amount > output->expectedItem->stackLimit) return;
  Craft();
}
