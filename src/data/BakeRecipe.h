#pragma once

class Item;

// Smelting: one raw item gives one baked item.
class BakeRecipe {
 public:
  const Item* slotItem = nullptr;
  const Item* BakedItem = nullptr;
};
