#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/JsonRecord.h"

// The text form of the catalogue data file, read strictly: a key that names
// no member of its record is an error. Items and mobs say their kind in a
// "kind" member, which picks the record. A member that may be left out is a
// std::optional (null counts as left out); CatalogueLoader checks the values
// and builds the shared records from them. References to items, templates and
// pictures are by name or asset path.

struct ItemRecord {
  static constexpr std::string_view kTagKey = "kind";
  static constexpr std::string_view kTag = "Item";

  std::string kind;
  std::optional<std::string> name;
  std::optional<std::string> icon;  // picture path
  std::optional<int> stackLimit;

  BRUMORA_RECORD_FIELDS(kind, name, icon, stackLimit)
};

struct BlockRecord : ItemRecord {
  static constexpr std::string_view kTag = "Block";

  std::optional<float> hardness;
  std::optional<std::string> effectiveTool;  // a tool kind's name
  std::optional<std::string> blockPrefab;    // template path; "Prefabs/<name>" when left out
  bool specialPlacement = false;
  bool isWall = false;
  bool dropWithoutEffectiveTool = true;
  bool saveProperties = false;

  BRUMORA_RECORD_FIELDS_AFTER(ItemRecord, hardness, effectiveTool, blockPrefab, specialPlacement,
                              isWall, dropWithoutEffectiveTool, saveProperties)
};

struct ToolRecord : ItemRecord {
  static constexpr std::string_view kTag = "Tool";

  std::optional<int> durability;
  std::optional<int> effectivness;
  std::optional<std::string> tool;  // a tool kind's name

  BRUMORA_RECORD_FIELDS_AFTER(ItemRecord, durability, effectivness, tool)
};

struct FoodRecord : ItemRecord {
  static constexpr std::string_view kTag = "Food";

  std::optional<int> food_amount;

  BRUMORA_RECORD_FIELDS_AFTER(ItemRecord, food_amount)
};

struct HarmingFoodRecord : FoodRecord {
  static constexpr std::string_view kTag = "HarmingFood";

  std::optional<int> damage;

  BRUMORA_RECORD_FIELDS_AFTER(FoodRecord, damage)
};

using AnyItemRecord =
    std::variant<ItemRecord, BlockRecord, ToolRecord, FoodRecord, HarmingFoodRecord>;

struct MobRecord {
  static constexpr std::string_view kTagKey = "kind";
  static constexpr std::string_view kTag = "Mob";

  std::string kind;
  std::optional<std::string> mob_name;
  std::optional<std::string> mob_prefab;  // template path; "Prefabs/<mob_name>" when left out
  std::optional<int> healths;
  std::optional<std::string> drop;  // item name

  BRUMORA_RECORD_FIELDS(kind, mob_name, mob_prefab, healths, drop)
};

struct HostileMobRecord : MobRecord {
  static constexpr std::string_view kTag = "HostileMob";

  std::optional<int> damage;

  BRUMORA_RECORD_FIELDS_AFTER(MobRecord, damage)
};

using AnyMobRecord = std::variant<MobRecord, HostileMobRecord>;

// Ingredients are item names with their counts; an unused one is left out.
struct NormalCraftingRecipeRecord {
  std::optional<std::string> slotItem_1;
  std::optional<int> slotAmount_1;
  std::optional<std::string> slotItem_2;
  std::optional<int> slotAmount_2;
  std::optional<std::string> craftedItem;
  std::optional<int> craftedAmount;

  BRUMORA_RECORD_FIELDS(slotItem_1, slotAmount_1, slotItem_2, slotAmount_2, craftedItem,
                        craftedAmount)
};

// A recipe of the crafting table: a third ingredient.
struct AdvancedCraftingRecipeRecord : NormalCraftingRecipeRecord {
  std::optional<std::string> slotItem_3;
  std::optional<int> slotAmount_3;

  BRUMORA_RECORD_FIELDS_AFTER(NormalCraftingRecipeRecord, slotItem_3, slotAmount_3)
};

struct BakeRecipeRecord {
  std::optional<std::string> slotItem;
  std::optional<std::string> BakedItem;

  BRUMORA_RECORD_FIELDS(slotItem, BakedItem)
};

struct FuelObjectRecord {
  std::optional<std::string> fuelItem;
  std::optional<float> duration;

  BRUMORA_RECORD_FIELDS(fuelItem, duration)
};

struct PremiumItemRecord {
  std::optional<std::string> item;
  std::optional<int> price;
  std::optional<int> amount;

  BRUMORA_RECORD_FIELDS(item, price, amount)
};

// The whole file: the eleven lists of the catalogue, in their authored order.
struct CatalogueRecord {
  template <class T>
  using List = std::optional<std::vector<T>>;

  List<AnyItemRecord> items;
  List<AnyMobRecord> mobs;
  List<NormalCraftingRecipeRecord> normalCraftingRecipeDatabase;
  List<AdvancedCraftingRecipeRecord> adv_Blocks;
  List<AdvancedCraftingRecipeRecord> adv_Materials;
  List<AdvancedCraftingRecipeRecord> adv_Decorations;
  List<AdvancedCraftingRecipeRecord> adv_Tools;
  List<AdvancedCraftingRecipeRecord> adv_Walls;
  List<BakeRecipeRecord> bakeRecipeDatabase;
  List<FuelObjectRecord> fuelDatabase;
  List<PremiumItemRecord> premium_item_database;

  BRUMORA_RECORD_FIELDS(items, mobs, normalCraftingRecipeDatabase, adv_Blocks, adv_Materials,
                        adv_Decorations, adv_Tools, adv_Walls, bakeRecipeDatabase, fuelDatabase,
                        premium_item_database)
};
