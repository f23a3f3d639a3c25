#pragma once

class Item;

// Crafting at a crafting table, three ingredients; an unused one has no item.
class AdvancedCraftingRecipe {
 public:
  const Item* slotItem_1 = nullptr;
  int slotAmount_1 = 0;
  const Item* slotItem_2 = nullptr;
  int slotAmount_2 = 0;
  const Item* slotItem_3 = nullptr;
  int slotAmount_3 = 0;
  const Item* craftedItem = nullptr;
  int craftedAmount = 0;
};
