/*
 * Checks the game's own catalogue against the templates, sprites, crafting panels and starting
 * world that depend on it. The fixture fetches the shared catalogue for each test, and records are
 * compared by address, because recipes, drops and templates must point at the same objects. Tests
 * that instantiate templates make a scene active first and clear it before that scene dies. The
 * last test works out what a player can obtain by growing a set of held items until a whole pass
 * adds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "DataFixture.h"
#include "blocks/AlternativeDropBlockManager.h"
#include "blocks/BlockManager.h"
#include "blocks/LeavesBlockManager.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/Food.h"
#include "data/GameDatabase.h"
#include "data/HarmingFood.h"
#include "data/HostileMob.h"
#include "data/ItemType.h"
#include "data/Tool.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace {

class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { datatest::UseGameAssets(); }
  // Fetched again for each test and not once per suite: one test empties the asset cache, after
  // which Main() returns a different object.
  void SetUp() override {
    catalogue_ = Catalogue::Main();
    ASSERT_NE(catalogue_, nullptr) << Catalogue::mainError();
  }

  const Item* Find(const std::string& name) const { return catalogue_->FindItem(name); }

  const Catalogue* catalogue_ = nullptr;
};

TEST_F(CatalogueTest, TheNamesTheGameUsesAreThere) {
  // dynamic_cast of a null pointer is null, so a name without a record and a record of another
  // kind both fail this check, with the name in the message.
  for (const char* name : {"Grass",
                           "Dirt",
                           "Stone",
                           "Cobblestone",
                           "Sand",
                           "Gravel",
                           "Wood",
                           "WoodenPlank",
                           "Leaves",
                           "Sapling",
                           "Cactus",
                           "Glass",
                           "Ice",
                           "Coal Ore",
                           "Iron Ore",
                           "Torch",
                           "Chest",
                           "Furnace",
                           "Crafting Table",
                           "Bed",
                           "WoodplankStairsLeft",
                           "WoodplankStairsRight",
                           "WoodenPlankWall",
                           "StoneWall",
                           "DirtWall",
                           "CobblestoneWall",
                           "Water Bucket",
                           "Lava Bucket"})
    EXPECT_NE(dynamic_cast<const Block*>(Find(name)), nullptr) << name;
  // The static_cast is unchecked and relies on the name being a Block, so a name added here, or to
  // the bucket list below, belongs in the list above as well.
  for (const char* name : {"WoodenPlankWall", "StoneWall", "DirtWall", "CobblestoneWall"})
    EXPECT_TRUE(static_cast<const Block*>(Find(name))->isWall) << name;
  for (const char* name : {"Water Bucket", "Lava Bucket"})
    EXPECT_TRUE(static_cast<const Block*>(Find(name))->specialPlacement) << name;
  for (const char* name : {"Empty Bucket", "Stick", "Coal", "Iron Ingot"})
    EXPECT_EQ(ItemTypeOf(Find(name)), ItemType::item) << name;
  // Three materials times five kinds, joined with a space, make 15 names such as "Wooden Pickaxe".
  for (const char* material : {"Wooden", "Stone", "Iron"})
    for (const char* kind : {"Pickaxe", "Axe", "Shovel", "Hoe", "Sword"})
      EXPECT_NE(dynamic_cast<const Tool*>(Find(std::string(material) + " " + kind)), nullptr)
          << material << " " << kind;
  for (const char* name : {"Apple", "Raw Porkchop", "Cooked Porkchop"})
    EXPECT_NE(dynamic_cast<const Food*>(Find(name)), nullptr) << name;
  EXPECT_NE(dynamic_cast<const HarmingFood*>(Find("Rotten Flesh")), nullptr);

  const Mob* pig = catalogue_->FindMob("Pig");
  const auto* zombie = dynamic_cast<const HostileMob*>(catalogue_->FindMob("Zombie"));
  ASSERT_NE(pig, nullptr);
  ASSERT_NE(zombie, nullptr);
  // Guards the other side of the split: a pig turned into a HostileMob would still pass the null
  // check above.
  EXPECT_EQ(dynamic_cast<const HostileMob*>(pig), nullptr);
  // The drop must be the catalogue's own record and not just an item of equal name.
  EXPECT_EQ(pig->drop, Find("Raw Porkchop"));
  EXPECT_EQ(zombie->drop, Find("Rotten Flesh"));
  EXPECT_GT(zombie->damage, 0);
}

// Blocks placed from their templates are the very catalogue records; mobs come
// out of their templates on the mob layer.
TEST_F(CatalogueTest, EveryBlockAndMobHasItsTemplateAndEveryItemItsIcon) {
  // Instantiate is given neither a parent nor a scene below, so a scene is made active beforehand.
  engine::Scene scene("Templates");
  engine::Scene::SetActive(&scene);
  std::set<std::string> icons;
  for (const Item* item : catalogue_->itemList) {
    ASSERT_NE(item->icon, nullptr) << item->name;
    // insert().second is false when the name is already in the set. Lookup by sprite name answers
    // with one item, so two items sharing a picture could not be told apart.
    EXPECT_TRUE(icons.insert(item->icon->name).second) << "two items show " << item->icon->name;
    EXPECT_GE(item->stackLimit, 1) << item->name;
    if (auto* tool = dynamic_cast<const Tool*>(item)) {
      EXPECT_EQ(tool->stackLimit, 1) << item->name;
    }
    const auto* block = dynamic_cast<const Block*>(item);
    if (!block) continue;
    ASSERT_NE(block->blockPrefab, nullptr) << item->name;
    // Ties the template's path to the block's name, so the block "Grass" must use "Prefabs/Grass".
    // The addresses agree because Load hands out the cached object that the record already points
    // at.
    EXPECT_EQ(block->blockPrefab,
              engine::Resources::Load<engine::EntityTemplate>("Prefabs/" + block->name));
    engine::Entity* placed = engine::Instantiate(*block->blockPrefab, nullptr);
    ASSERT_NE(placed, nullptr) << item->name;
    EXPECT_EQ(placed->name(), block->name);
    auto* manager = placed->GetComponent<BlockManager>();
    ASSERT_NE(manager, nullptr) << item->name;
    // The template's manager must refer to this very record; a copy with equal fields would break
    // the comparisons by address made elsewhere.
    EXPECT_EQ(manager->block, block) << item->name;
    // Comparing the two booleans checks both directions: a wall without the tag fails, and so does
    // an ordinary block that carries it.
    EXPECT_EQ(placed->CompareTag("Wall"), block->isWall) << item->name;
    EXPECT_EQ(placed->CompareTag("Torch"), block->name == "Torch") << item->name;
    // Walls are exempt from the layer rule.
    if (!block->isWall) {
      EXPECT_TRUE(placed->layer() == 9 || placed->layer() == 10) << item->name;
    }
  }
  for (const Mob* mob : catalogue_->mobList) {
    ASSERT_NE(mob->mob_prefab, nullptr) << mob->mob_name;
    engine::Entity* spawned = engine::Instantiate(*mob->mob_prefab, nullptr);
    EXPECT_EQ(spawned->layer(), 13) << mob->mob_name;
    EXPECT_GT(mob->healths, 0) << mob->mob_name;
  }
  // The scene is a local variable, so the active pointer is cleared before it would dangle.
  engine::Scene::SetActive(nullptr);
}

// Records outlive the asset cache they point into; once it is emptied the
// catalogue is read again, and the old records stay readable.
TEST_F(CatalogueTest, EmptyingTheAssetCacheReadsTheCatalogueAgain) {
  // Taken before the cache is emptied, so that an old record can be read afterwards.
  const Item* oldGrass = Find("Grass");
  engine::Resources::ClearCache();
  const Catalogue* fresh = Catalogue::Main();
  ASSERT_NE(fresh, nullptr) << Catalogue::mainError();
  // The addresses differ because the old catalogue is still held while the new one is read.
  EXPECT_NE(fresh, catalogue_);
  EXPECT_EQ(oldGrass->name, "Grass");
  const auto* grass = dynamic_cast<const Block*>(fresh->FindItem("Grass"));
  ASSERT_NE(grass, nullptr);
  // The new records must point at the reloaded assets, not at those from before the cache was
  // emptied.
  EXPECT_EQ(grass->blockPrefab, engine::Resources::Load<engine::EntityTemplate>("Prefabs/Grass"));
  EXPECT_EQ(grass->icon, engine::Resources::Load<engine::Sprite>("Sprites/Blocks/grass"));
  // One emptying causes one new reading; a further call returns the same object.
  EXPECT_EQ(Catalogue::Main(), fresh);
}

// Legacy saves name items by their picture.
TEST_F(CatalogueTest, PicturesFindTheirItems) {
  engine::Scene scene("Lookups");
  auto* db = scene.CreateEntity("Catalogue")->AddComponent<GameDatabase>();
  // Comparing the lists compares the pointers in them, so the component has to share the
  // catalogue's records. No frame is run, which means the lists are filled as soon as the
  // component is added.
  EXPECT_EQ(db->itemList, catalogue_->itemList);
  EXPECT_EQ(db->adv_Walls, catalogue_->adv_Walls);
  // The key is the icon's sprite name, which can differ from the item's name, as with "planks" for
  // WoodenPlank.
  EXPECT_EQ(db->FindItemBySpriteName("planks"), Find("WoodenPlank"));
  EXPECT_EQ(db->FindItemBySpriteName("bed_icon"), Find("Bed"));
  EXPECT_EQ(db->FindItemBySpriteName("bucket_water"), Find("Water Bucket"));
  EXPECT_EQ(db->FindItemBySpriteName("iron_sword"), Find("Iron Sword"));
  // Bake recipes are looked up by record here, and fuels by name.
  EXPECT_EQ(db->FindBakeRecipeByItem(Find("Iron Ore"))->BakedItem, Find("Iron Ingot"));
  EXPECT_EQ(db->FindFuelObjectByItem("Coal")->fuelItem, Find("Coal"));
}

// The crafting panels' own rules: the inventory's panel needs room for twice a
// result, tools start with the crafted amount as durability, every list has a
// recipe to browse.
TEST_F(CatalogueTest, RecipesCanBeCraftedOnTheirPanels) {
  // Holds addresses, so a recipe pointing at a record outside the item list is caught even if its
  // name matches.
  std::set<const Item*> known(catalogue_->itemList.begin(), catalogue_->itemList.end());
  // A null pointer stands for an empty slot and is accepted.
  auto isKnown = [&](const Item* item) { return !item || known.count(item); };
  for (const NormalCraftingRecipe* r : catalogue_->normalCraftingRecipeDatabase) {
    ASSERT_TRUE(isKnown(r->slotItem_1) && isKnown(r->slotItem_2) && isKnown(r->craftedItem));
    // With a stack limit of 64 a recipe may yield at most 32. An item that stacks to 1 cannot
    // pass, since even a single one doubles to 2.
    EXPECT_LE(2 * r->craftedAmount, r->craftedItem->stackLimit) << r->craftedItem->name;
  }
  // A list of pointers, so the five lists are walked without copying them.
  for (const auto* list :
       {&catalogue_->adv_Blocks, &catalogue_->adv_Materials, &catalogue_->adv_Decorations,
        &catalogue_->adv_Tools, &catalogue_->adv_Walls}) {
    EXPECT_FALSE(list->empty());
    for (const AdvancedCraftingRecipe* r : *list) {
      ASSERT_TRUE(isKnown(r->slotItem_1) && isKnown(r->slotItem_2) && isKnown(r->slotItem_3) &&
                  isKnown(r->craftedItem));
      // For a tool craftedAmount is its durability and not a count, so the stack rule cannot
      // apply: an amount of 10 would always exceed a tool's limit of 1.
      if (auto* tool = dynamic_cast<const Tool*>(r->craftedItem))
        EXPECT_EQ(r->craftedAmount, tool->durability) << tool->name;
      else
        EXPECT_LE(r->craftedAmount, r->craftedItem->stackLimit) << r->craftedItem->name;
    }
  }
  // Unlike a crafting slot, neither side of a bake recipe may be empty, so the null allowance of
  // isKnown is not used.
  for (const BakeRecipe* r : catalogue_->bakeRecipeDatabase)
    EXPECT_TRUE(known.count(r->slotItem) && known.count(r->BakedItem));
  for (const FuelObject* f : catalogue_->fuelDatabase) EXPECT_TRUE(known.count(f->fuelItem));
  for (const PremiumItem* p : catalogue_->premium_item_database) EXPECT_TRUE(known.count(p->item));
}

// What the player can get from the starting island without the shop: break
// blocks (with the tools held so far), craft, and smelt once a furnace and a
// fuel are at hand.
TEST_F(CatalogueTest, TheStartingIslandLeadsToIronTools) {
  // The world is read as plain JSON, so only the names in it matter here and no world is built.
  auto text = engine::Resources::ReadFile(engine::Resources::root() + "/Worlds/skyblock.txt");
  ASSERT_TRUE(text);
  auto parsed = engine::ParseJson(*text);
  // ParseJson returns a variant, and std::get below would throw if it did not hold a value.
  ASSERT_TRUE(std::holds_alternative<engine::JsonValue>(parsed));
  const engine::JsonValue& world = std::get<engine::JsonValue>(parsed);

  // Blocks standing on the island, and items in the hand or the starter chest.
  std::set<const Item*> standing, held;
  // An absent or null name is an empty slot and gives null quietly. An unknown string also gives
  // null but fails the test, and the walk continues so that further unknown names are reported
  // too.
  auto find = [&](const engine::JsonValue* name) {
    const Item* item = name && name->IsString() ? Find(name->AsString()) : nullptr;
    EXPECT_TRUE(item || !name || name->IsNull()) << "unknown item " << name->AsString();
    return item;
  };
  // A null that gets in here does no harm later, since the dynamic_cast to Block drops it.
  for (const auto& b : world.Find("blocks")->AsArray()) standing.insert(find(b.Find("name")));
  for (const auto& chest : world.Find("chests")->AsArray())
    for (const auto& slot : chest.Find("slots")->AsArray())
      if (const Item* item = find(slot.Find("itemName"))) held.insert(item);

  engine::Scene scene("Island");
  engine::Scene::SetActive(&scene);
  // An empty recipe slot counts as satisfied.
  auto has = [&](const Item* item) { return !item || held.count(item); };
  auto hasToolFor = [&](EffectiveTool kind) {
    return std::any_of(held.begin(), held.end(), [&](const Item* i) {
      auto* t = dynamic_cast<const Tool*>(i);
      return t && t->tool == kind;
    });
  };
  // What breaking a block gives, by its template's drop rule.
  auto breakBlock = [&](const Block* block) {
    // The drop rule lives in the template's manager, so a block is instantiated just to see which
    // manager it carries.
    auto* manager = engine::Instantiate(*block->blockPrefab, nullptr)->GetComponent<BlockManager>();
    // The special managers are asked first because their drops replace the block itself. With any
    // other manager the block drops itself if it needs no tool or if a tool of its kind is held.
    if (auto* alt = dynamic_cast<AlternativeDropBlockManager*>(manager)) {
      held.insert(alt->alternativeDrop);
    } else if (auto* leaves = dynamic_cast<LeavesBlockManager*>(manager)) {
      held.insert(leaves->sapling);
      held.insert(leaves->apple);
    } else if (block->dropWithoutEffectiveTool || hasToolFor(block->effectiveTool)) {
      held.insert(block);
    }
  };
  // Repeats until a pass leaves the size unchanged. held only grows and the catalogue is finite,
  // so the loop ends. Several passes are needed because an ingot smelted at the end of one can be
  // a crafting ingredient only in the next. Amounts are ignored: an item counts as available once
  // it can be had at all.
  for (size_t before = 0; before != held.size();) {
    before = held.size();
    // A separate set, so drops added to held during this pass are themselves broken in the next
    // one.
    std::set<const Item*> breakable = standing;
    breakable.insert(held.begin(), held.end());  // what is held can be placed and broken again
    for (const Item* item : breakable)
      if (auto* block = dynamic_cast<const Block*>(item)) breakBlock(block);
    for (const NormalCraftingRecipe* r : catalogue_->normalCraftingRecipeDatabase)
      if (has(r->slotItem_1) && has(r->slotItem_2)) held.insert(r->craftedItem);
    // The adv_ recipes open only with a crafting table, which the simple recipes just above may
    // have supplied in this same pass.
    if (has(Find("Crafting Table")))
      for (const auto* list :
           {&catalogue_->adv_Blocks, &catalogue_->adv_Materials, &catalogue_->adv_Decorations,
            &catalogue_->adv_Tools, &catalogue_->adv_Walls})
        for (const AdvancedCraftingRecipe* r : *list)
          if (has(r->slotItem_1) && has(r->slotItem_2) && has(r->slotItem_3))
            held.insert(r->craftedItem);
    // Any one fuel is enough, and it is looked for after crafting so that newly made items count.
    const bool canBurn =
        std::any_of(catalogue_->fuelDatabase.begin(), catalogue_->fuelDatabase.end(),
                    [&](const FuelObject* f) { return has(f->fuelItem); });
    if (has(Find("Furnace")) && canBurn)
      for (const BakeRecipe* r : catalogue_->bakeRecipeDatabase)
        if (has(r->slotItem)) held.insert(r->BakedItem);
  }
  engine::Scene::SetActive(nullptr);
  for (const char* name :
       {"Iron Pickaxe", "Iron Axe", "Iron Shovel", "Iron Hoe", "Iron Sword", "Empty Bucket"})
    EXPECT_TRUE(held.count(Find(name))) << name << " cannot be reached from the island";
}

}  // namespace
