/*
 * Tests the lookups of GameDatabase on a few hand-made records, and the mapping from a record's
 * class to its ItemType. The fixture owns the records and puts pointers to them in the component's
 * list, so results are compared by address. Lookups by name and by record follow different rules,
 * and an absent name (std::nullopt) is a separate case from an empty name or a null record.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DataFixture.h"
#include "data/Block.h"
#include "data/Food.h"
#include "data/GameDatabase.h"
#include "data/HarmingFood.h"
#include "data/HostileMob.h"
#include "data/ItemType.h"
#include "data/Tool.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

namespace {

// A hand-made catalogue: two items share a name, one item has an empty name
// and one has no icon, so each lookup rule shows.
class GameDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datatest::UseGameAssets();
    scene_ = std::make_unique<engine::Scene>("Lookups");
    // Adding the component fills its lists from the game's catalogue, so the item list has to be
    // replaced after this line.
    db_ = scene_->CreateEntity("Catalogue")->AddComponent<GameDatabase>();
    chestPicture_.name = "chest";
    stonePicture_.name = "stone";
    chest_.name = "Chest";
    chest_.icon = &chestPicture_;
    secondChest_.name = "Chest";
    // The picture is named differently from its item, so a sprite lookup that compared item names
    // would be caught.
    secondChest_.icon = &stonePicture_;
    unnamed_.name = "";
    stone_.name = "Stone";
    // The order matters: a record without an icon comes first, so sprite lookups must step over
    // it, and chest_ stands before its namesake.
    db_->itemList = {&unnamed_, &stone_, &chest_, &secondChest_};
  }

  std::unique_ptr<engine::Scene> scene_;
  // Owned by the scene and valid only while scene_ lives.
  GameDatabase* db_ = nullptr;
  engine::Sprite chestPicture_, stonePicture_;
  Block chest_, secondChest_, stone_;
  Item unnamed_;
};

TEST_F(GameDatabaseTest, ItemNamesAreExactAndTheFirstOfTwoWins) {
  EXPECT_EQ(db_->FindItemByName("Chest"), &chest_);
  EXPECT_EQ(db_->FindItemByName("chest"), nullptr);
  EXPECT_EQ(db_->FindItemByName("Chest "), nullptr);
  // An empty name is an ordinary value and matches; only nullopt means that no name was given.
  EXPECT_EQ(db_->FindItemByName(""), &unnamed_);
  EXPECT_EQ(db_->FindItemByName(std::nullopt), nullptr);
}

TEST_F(GameDatabaseTest, SpriteNamesSkipItemsWithoutIcon) {
  EXPECT_EQ(db_->FindItemBySpriteName("stone"), &secondChest_);
  EXPECT_EQ(db_->FindItemBySpriteName("chest"), &chest_);
  EXPECT_EQ(db_->FindItemBySpriteName("Chest"), nullptr);
  // unnamed_ has an empty name but no icon, so it cannot answer for an empty sprite name.
  EXPECT_EQ(db_->FindItemBySpriteName(""), nullptr);
  EXPECT_EQ(db_->FindItemBySpriteName(std::nullopt), nullptr);
}

TEST_F(GameDatabaseTest, MobNames) {
  Mob pig, secondPig;
  HostileMob zombie;
  pig.mob_name = secondPig.mob_name = "Pig";
  zombie.mob_name = "Zombie";
  // The two pigs show that the first of a name wins here too, and the zombie in front that a
  // non-matching record is passed over.
  db_->mobList = {&zombie, &pig, &secondPig};
  EXPECT_EQ(db_->FindMobByName("Pig"), &pig);
  EXPECT_EQ(db_->FindMobByName("Zombie"), &zombie);
  EXPECT_EQ(db_->FindMobByName("pig"), nullptr);
  EXPECT_EQ(db_->FindMobByName(std::nullopt), nullptr);
}

TEST_F(GameDatabaseTest, BakeAndFuelByRecordOrByName) {
  Item lookalike;  // a different record with a name of the catalogue
  lookalike.name = "Stone";
  BakeRecipe bakeStone{&stone_, &chest_}, bakeNothing{nullptr, &stone_};
  FuelObject fuelStone{&stone_, 10}, fuelNothing{nullptr, 3};

  db_->bakeRecipeDatabase = {&bakeStone};
  db_->fuelDatabase = {&fuelStone};
  // A lookup by record compares addresses, so lookalike finds nothing although its name is also
  // "Stone"; a lookup by name compares the text.
  EXPECT_EQ(db_->FindBakeRecipeByItem(&stone_), &bakeStone);
  EXPECT_EQ(db_->FindBakeRecipeByItem(&lookalike), nullptr);
  EXPECT_EQ(db_->FindBakeRecipeByItem("Stone"), &bakeStone);
  // The cast says that a null record is meant, as opposed to an absent name.
  EXPECT_EQ(db_->FindBakeRecipeByItem(static_cast<const Item*>(nullptr)), nullptr);
  EXPECT_EQ(db_->FindFuelObjectByItem(&stone_), &fuelStone);
  EXPECT_EQ(db_->FindFuelObjectByItem(&lookalike), nullptr);
  EXPECT_EQ(db_->FindFuelObjectByItem("Stone"), &fuelStone);
  EXPECT_EQ(db_->FindFuelObjectByItem(static_cast<const Item*>(nullptr)), nullptr);

  // An entry without an item answers the null record, never a null name.
  db_->bakeRecipeDatabase = {&bakeNothing, &bakeStone};
  // The entries without an item come first, so the lookups by name below must pass over a null
  // item before they reach "Stone".
  db_->fuelDatabase = {&fuelNothing, &fuelStone};
  EXPECT_EQ(db_->FindBakeRecipeByItem(static_cast<const Item*>(nullptr)), &bakeNothing);
  EXPECT_EQ(db_->FindBakeRecipeByItem(std::nullopt), nullptr);
  EXPECT_EQ(db_->FindBakeRecipeByItem("Stone"), &bakeStone);
  EXPECT_EQ(db_->FindFuelObjectByItem(static_cast<const Item*>(nullptr)), &fuelNothing);
  EXPECT_EQ(db_->FindFuelObjectByItem(std::nullopt), nullptr);
  EXPECT_EQ(db_->FindFuelObjectByItem("Stone"), &fuelStone);
}

TEST(ItemTypeTest, MostDerivedKindDecides) {
  Item item;
  Block block;
  Tool tool;
  Food food;
  HarmingFood harming;
  EXPECT_EQ(ItemTypeOf(nullptr), ItemType::item);
  EXPECT_EQ(ItemTypeOf(&item), ItemType::item);
  EXPECT_EQ(ItemTypeOf(&block), ItemType::block);
  EXPECT_EQ(ItemTypeOf(&tool), ItemType::tool);
  EXPECT_EQ(ItemTypeOf(&food), ItemType::food);
  // HarmingFood has no type of its own and reports food.
  EXPECT_EQ(ItemTypeOf(&harming), ItemType::food);
  // Pins the numeric values, so reordering the enumerators fails here.
  EXPECT_EQ(int32_t(EffectiveTool::none), 5);
  EXPECT_EQ(int32_t(ItemType::food), 3);
}

}  // namespace
