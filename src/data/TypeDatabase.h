#pragma once

#include <string>
#include <vector>

class AdvancedCraftingRecipe;

// One category of the crafting table's recipes. It points at the catalogue's
// own list, so it never goes stale or copies recipes.
class TypeDatabase {
 public:
  std::string name;
  const std::vector<const AdvancedCraftingRecipe*>* craftingDatabase = nullptr;
};
