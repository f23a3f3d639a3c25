/*
 * Feeds catalogue text to the loader and checks the records it builds, or the message it leaves
 * when it refuses. Fixture() assembles a valid catalogue with two openings, one for extra items
 * and one for the adv_Walls list, so a case can differ from it in a single place. A refusal is a
 * null result with the reason in the error string, headed by the file name. Icons and templates
 * are really loaded, so the suite needs the game's assets in place before the first parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "data/Catalogue.h"
#include "data/CatalogueLoader.h"
#include "data/Tool.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace {

// A small valid catalogue; each case breaks one thing in it.
std::string Fixture(const std::string& extraItems = "", const std::string& walls = "") {
  // One recipe serves all five adv_ lists. Its craftedAmount of 10 equals the durability of Pick.
  const std::string recipe =
      R"({"slotItem_1": "Stick", "slotAmount_1": 2, "craftedItem": "Pick", "craftedAmount": 10})";
  return R"({"items": [
      {"kind": "Item", "name": "Stick", "icon": "Sprites/Items/stick"},
      {"kind": "Tool", "name": "Pick", "icon": "Sprites/Items/iron_pickaxe", "durability": 10,
       "effectivness": 3, "tool": "pickaxe"})" +
         extraItems + R"(],
    "normalCraftingRecipeDatabase": [{"slotItem_1": "Stick", "slotAmount_1": 1,
       "slotItem_2": null, "craftedItem": "Stick", "craftedAmount": 2}],
    "adv_Blocks": [)" +
         recipe + R"(], "adv_Materials": [)" + recipe + R"(], "adv_Decorations": [)" + recipe +
         R"(], "adv_Tools": [)" + recipe + R"(], "adv_Walls": [)" +
         (walls.empty() ? recipe : walls) + R"(],
    "fuelDatabase": [{"fuelItem": "Stick", "duration": 5}]})";
}

class CatalogueLoaderTest : public ::testing::Test {
 protected:
  // Once per suite is enough, since the root stays set between tests.
  static void SetUpTestSuite() { datatest::UseGameAssets(); }
};

TEST_F(CatalogueLoaderTest, ReadsRecordsInFileOrder) {
  std::string error;
  auto c = CatalogueLoader::FromText(Fixture(), "fixture.json", error);
  ASSERT_NE(c, nullptr) << error;
  ASSERT_EQ(c->itemList.size(), 2u);
  // The list holds base pointers; the cast shows that "kind" chose the concrete class.
  const auto* pick = dynamic_cast<const Tool*>(c->itemList[1]);
  ASSERT_NE(pick, nullptr);
  // The text gives no stack limit, so these are defaults: 1 for a tool and 64 for a plain item.
  EXPECT_EQ(pick->stackLimit, 1);
  EXPECT_EQ(pick->tool, EffectiveTool::pickaxe);
  EXPECT_EQ(pick->effectivness, 3);
  EXPECT_EQ(c->itemList[0]->stackLimit, 64);
  // The sprite's name is the last part of its path, without the folders.
  EXPECT_EQ(c->itemList[0]->icon->name, "stick");
  ASSERT_EQ(c->normalCraftingRecipeDatabase.size(), 1u);
  // Names in recipes are resolved to the records themselves, hence the comparison by address; a
  // JSON null slot becomes a null pointer.
  EXPECT_EQ(c->normalCraftingRecipeDatabase[0]->slotItem_1, c->itemList[0]);
  EXPECT_EQ(c->normalCraftingRecipeDatabase[0]->slotItem_2, nullptr);
  EXPECT_EQ(c->adv_Walls[0]->craftedItem, pick);
  EXPECT_FLOAT_EQ(c->fuelDatabase[0]->duration, 5);
}

TEST_F(CatalogueLoaderTest, BrokenCataloguesAreRefusedNamingFileAndProblem) {
  // The problem is a fragment to be found in the message, so it may leave out the position or the
  // list of allowed values.
  struct Case {
    std::string text;
    std::string problem;
  };
  // Left without its closing brace, so that each case can add a blockPrefab and close the object.
  const std::string block = R"(, {"kind": "Block", "name": "Slab", "icon": "Sprites/Blocks/stone",
       "hardness": 1)";
  // Unknown members and wrong types are reported with their place in the text: 'fuels' opens at
  // column 15 of its one line. Bad values and references name the item or the recipe entry
  // instead.
  const Case cases[] = {
      {"{\"items\": [", "line 1"},
      {Fixture("", R"({"slotItem_1": "Plank", "slotAmount_1": 1, "craftedItem": "Stick",
                       "craftedAmount": 1})"),
       "adv_Walls[0]: 'slotItem_1' names an unknown item 'Plank'"},
      {Fixture(R"(, {"kind": "Item", "name": "Gem", "icon": "Sprites/Items/gem"})"),
       "item 'Gem': cannot load its icon 'Sprites/Items/gem'"},
      {Fixture(block + R"(, "blockPrefab": "Prefabs/Slab"})"),
       "item 'Slab': cannot load its template 'Prefabs/Slab'"},
      {Fixture(block + R"(, "blockPrefab": "Prefabs/Stone"})"),
       "item 'Slab': its template 'Prefabs/Stone' is the template of block 'Stone'"},
      {Fixture(R"(, {"kind": "Item", "name": "Stick", "icon": "Sprites/Items/stick"})"),
       "item 'Stick': a second item of that name"},
      {Fixture(R"(, {"kind": "Item", "name": "Coal", "icon": "Sprites/Items/coal",
                     "stacklimit": 8})"),
       "line 5, column 22, at items[2]: unknown member 'stacklimit'"},
      // Each kind takes only its own members.
      {Fixture(R"(, {"kind": "Item", "name": "Coal", "icon": "Sprites/Items/coal",
                     "durability": 3})"),
       "at items[2]: unknown member 'durability'"},
      {Fixture(R"(, {"kind": "Gadget", "name": "Coal", "icon": "Sprites/Items/coal"})"),
       "at items[2].kind: 'kind' must be one of Item, Block, Tool, Food, HarmingFood"},
      {Fixture(R"(, {"name": "Coal", "icon": "Sprites/Items/coal"})"),
       "at items[2]: 'kind' must be one of"},
      {Fixture(", 7"), "at items[2]: expected an object, found a number"},
      {Fixture(R"(, {"kind": "Tool", "name": "Axe", "icon": "Sprites/Items/iron_axe",
                     "durability": "ten", "effectivness": 1, "tool": "axe"})"),
       "at items[2].durability: expected a whole number, found a string"},
      {Fixture("", R"({"slotItem_1": "Stick", "slotAmount_1": 1, "slotItem_4": "Stick",
                       "craftedItem": "Stick", "craftedAmount": 1})"),
       "at adv_Walls[0]: unknown member 'slotItem_4'"},
      {R"({"items": [], "fuels": []})", "line 1, column 15: unknown member 'fuels'"},
      {Fixture(R"(, {"kind": "Tool", "name": "Axe", "icon": "Sprites/Items/iron_axe",
                     "durability": 0, "effectivness": 1, "tool": "axe"})"),
       "item 'Axe': 'durability' must be a whole number of at least 1"},
      {Fixture(R"(, {"kind": "Tool", "name": "Axe", "icon": "Sprites/Items/iron_axe",
                     "durability": 5, "effectivness": 1, "tool": "chainsaw"})"),
       "item 'Axe': 'tool' must be one of"},
      {Fixture("", "{}"), "adv_Walls[0]: 'craftedItem' is missing"},
      {R"({"items": [], "adv_Blocks": []})", "'normalCraftingRecipeDatabase' needs at least one"},
  };
  // The echo is silenced while refusals are provoked on purpose. The loop uses EXPECT only,
  // because a failing ASSERT would return before the echo is switched back on.
  engine::Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(CatalogueLoader::FromText(c.text, "Data/Broken.json", error), nullptr) << c.problem;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(error.rfind("Data/Broken.json: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
  engine::Log::SetEchoToStderr(true);
}

TEST_F(CatalogueLoaderTest, AMissingFileIsNamed) {
  std::string error;
  EXPECT_EQ(CatalogueLoader::Load("Data/NoSuchCatalogue", error), nullptr);
  // The caller's path has no extension; the message must show the full path that was tried, with
  // the root in front and .json added.
  EXPECT_NE(error.find("no file " + engine::Resources::root() + "/Data/NoSuchCatalogue.json"),
            std::string::npos)
      << error;
}

}  // namespace
