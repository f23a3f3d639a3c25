#pragma once

#include <vector>

#include "data/AdvancedCraftingRecipe.h"
#include "data/BakeRecipe.h"
#include "data/FuelObject.h"
#include "data/Item.h"
#include "data/Mob.h"
#include "data/NormalCraftingRecipe.h"
#include "data/PremiumItem.h"

// The eleven lists of the catalogue, in their authored order: the data file's
// catalogue owns the records, and each scene's GameDatabase refers to them.
struct CatalogueLists {
  std::vector<const Item*> itemList;
  std::vector<const Mob*> mobList;
  std::vector<const NormalCraftingRecipe*> normalCraftingRecipeDatabase;
  std::vector<const AdvancedCraftingRecipe*> adv_Blocks;
  std::vector<const AdvancedCraftingRecipe*> adv_Materials;
  std::vector<const AdvancedCraftingRecipe*> adv_Decorations;
  std::vector<const AdvancedCraftingRecipe*> adv_Tools;
  std::vector<const AdvancedCraftingRecipe*> adv_Walls;
  std::vector<const BakeRecipe*> bakeRecipeDatabase;
  std::vector<const FuelObject*> fuelDatabase;
  std::vector<const PremiumItem*> premium_item_database;
};
