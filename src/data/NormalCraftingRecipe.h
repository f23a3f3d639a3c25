#pragma once

class Item;

// Crafting on the inventory's own panel; an unused ingredient has no item.
class NormalCraftingRecipe {
 public:
  const Item* slotItem_1 = nullptr;
  int slotAmount_1 = 0;
  const Item* slotItem_2 = nullptr;
  int slotAmount_2 = 0;
  const Item* craftedItem = nullptr;
  int craftedAmount = 0;
};
