#include <string>
#include <vector>

#include "ContainerFixture.h"
#include "inventory/InventoryButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace inventory_test;

namespace {

struct Shown {
  const Item* item;
  int amount;
  bool operator==(const Shown&) const = default;
};

Shown Need(CraftingSlotDropManager* slot) {
  return {slot->items()->item, slot->items()->amount};
}

}  // namespace

TEST_F(ContainerTest, BrowsingWrapsBothWaysAndShowsWhatEachRecipeNeeds) {
  NormalCraftingManager* panel = OpenCrafting();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->recipeIndex, 0);
  EXPECT_EQ(Need(panel->slot1.get()), (Shown{&wood, 1}));
  EXPECT_EQ(Need(panel->slot2.get()), (Shown{nullptr, 0})) << "an unused slot shows nothing";
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&plank, 4}));
  EXPECT_FALSE(panel->slot1->items()->GetComponent<ItemMoving>()->enabled())
      << "a shown need cannot be dragged away";
  EXPECT_EQ(panel->recipeText->text, "WoodenPlank  1/5");

  // The panel's own controls: back from the first is the last, on from the last the first.
  Tap(ScreenCentre(scene.Find("Previous Recipe")));
  EXPECT_EQ(panel->recipeIndex, 4);
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&sword, 251}));
  Tap(ScreenCentre(scene.Find("Next Recipe")));
  EXPECT_EQ(panel->recipeIndex, 0);
  panel->changeRecipe(3);
  EXPECT_EQ(Need(panel->slot1.get()), (Shown{&coal, 1}));
  EXPECT_EQ(Need(panel->slot2.get()), (Shown{&stick, 1}));

  // The table's categories wrap too, each starting at its first recipe.
  inventory->switchInventory(false);
  AdvancedCraftingManager* table = OpenTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->typeDatabase.size(), 5u);
  EXPECT_EQ(table->typeText->text, "Blocks");
  table->NextType();
  table->NextType();
  table->NextType();
  EXPECT_EQ(table->typeText->text, "Tools");
  table->NextRecipe();
  EXPECT_EQ(Need(table->craftingSlot.get()), (Shown{&sword, 251}));
  EXPECT_EQ(Need(table->slot3.get()), (Shown{&coal, 1}));
  table->NextType();
  table->NextType();
  EXPECT_EQ(table->typeText->text, "Blocks");
  table->PreviousType();
  EXPECT_EQ(table->typeText->text, "Walls");
  EXPECT_EQ(table->recipeIndex, 0);
}

TEST_F(ContainerTest, AnEmptyRecipeListShowsNothingAndCraftsNothing) {
  database->normalCraftingRecipeDatabase.clear();
  NormalCraftingManager* panel = OpenCrafting();
  panel->PreviousRecipe();
  panel->NextRecipe();
  EXPECT_EQ(panel->recipeIndex, 0);
  Put(0, &wood, 5);
  DropOnto(Slot(0), panel->slot1->entity());
  panel->craftButtonPress();
  Frame();
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{nullptr, 0}));
  EXPECT_FALSE(panel->craftingSlot->isRealItem);
  EXPECT_EQ(Contents(1), (std::vector<Content>{{&wood, 5}}));
  EXPECT_EQ(panel->recipeText->text, "");

  // The same on the table: "Blocks" holds no recipe here.
  inventory->switchInventory(false);
  AdvancedCraftingManager* table = OpenTable();
  EXPECT_EQ(table->typeText->text, "Blocks");
  table->PreviousRecipe();
  table->craftButtonPress();
  EXPECT_EQ(Need(table->craftingSlot.get()), (Shown{nullptr, 0}));
}

TEST_F(ContainerTest, CraftingTakesEnoughOfEveryIngredientAndNoMore) {
  NormalCraftingManager* panel = OpenCrafting();
  panel->changeRecipe(3);  // one coal and one stick make four torches (limit 10)
  struct Case {
    const char* what;
    int coals, sticks;
    bool crafts;
  };
  for (const Case& c : {Case{"nothing in", 0, 0, false}, Case{"one missing", 1, 0, false},
                        Case{"both there", 1, 1, true}, Case{"more than needed", 3, 2, true}}) {
    panel->changeRecipe(0);  // whatever lies in the slots goes back
    for (size_t i = 0; i < inventory->slots.size(); ++i) Put(i, nullptr, 0);
    Put(0, &coal, c.coals);
    Put(1, &stick, c.sticks);
    DropOnto(Slot(0), panel->slot1->entity());
    DropOnto(Slot(1), panel->slot2->entity());
    panel->craftButtonPress();
    EXPECT_EQ(panel->craftingSlot->isRealItem, c.crafts) << c.what;
    if (!c.crafts) continue;
    EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&torch, 4})) << c.what;
    // What is left stays real; a used-up slot shows the need again.
    EXPECT_EQ(panel->slot1->isRealItem, c.coals > 1) << c.what;
    EXPECT_EQ(Need(panel->slot1.get()), (Shown{&coal, c.coals > 1 ? c.coals - 1 : 1})) << c.what;
    EXPECT_EQ(Held(&coal) + Held(&stick), 0) << c.what;
  }

  // Crafting again stacks the result while it fits: 8 and 4 more is over 10;
  // a first craft needs room for two results.
  panel->changeRecipe(0);
  Put(0, &coal, 5);
  Put(1, &stick, 5);
  DropOnto(Slot(0), panel->slot1->entity());
  DropOnto(Slot(1), panel->slot2->entity());
  for (int press = 0; press < 3; ++press) panel->craftButtonPress();
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&torch, 8}));
  EXPECT_EQ(Stack(panel->slot1.get())->amount, 3);
  torch.stackLimit = 7;
  panel->changeRecipe(0);
  DropOnto(Slot(0), panel->slot1->entity());
  DropOnto(Slot(1), panel->slot2->entity());
  panel->craftButtonPress();
  EXPECT_FALSE(panel->craftingSlot->isRealItem) << "4 + 4 is over 7";

  // A recipe of one ingredient needs only that slot; results stack while they fit.
  panel->changeRecipe(-3);
  Put(2, &wood, 3);
  DropOnto(Slot(2), panel->slot1->entity());
  panel->craftButtonPress();
  panel->craftButtonPress();
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&plank, 8}));
  EXPECT_EQ(Need(panel->slot1.get()), (Shown{&wood, 1}));
  EXPECT_TRUE(panel->slot1->isRealItem);

  // The normal panel wants room for two results: a tool of 251 does not fit in 1.
  panel->changeRecipe(-1);
  EXPECT_EQ(panel->CurrentRecipe().result, &sword);
  Put(3, &plank, 1);
  Put(4, &stick, 1);
  DropOnto(Slot(3), panel->slot1->entity());
  DropOnto(Slot(4), panel->slot2->entity());
  panel->craftButtonPress();
  EXPECT_FALSE(panel->craftingSlot->isRealItem);
}

TEST_F(ContainerTest, TheTableMakesAToolIntoAnEmptyOutputOnly) {
  AdvancedCraftingManager* table = OpenTable();
  table->changeType(3);
  table->NextRecipe();
  ASSERT_EQ(table->CurrentRecipe().result, &sword);
  Put(0, &ingot, 4);
  Put(1, &stick, 2);
  Put(2, &coal, 2);
  DropOnto(Slot(0), table->slot1->entity());
  DropOnto(Slot(1), table->slot2->entity());
  DropOnto(Slot(2), table->slot3->entity());
  // The craft control of the panel itself.
  Tap(ScreenCentre(scene.Find("Craft Button")));
  EXPECT_TRUE(table->craftingSlot->isRealItem);
  EXPECT_EQ(Need(table->craftingSlot.get()), (Shown{&sword, 251}));
  table->craftButtonPress();
  EXPECT_EQ(Stack(table->slot1.get())->amount, 2) << "the second press does nothing";
  EXPECT_EQ(Need(table->craftingSlot.get()), (Shown{&sword, 251}));

  // Taken out, the tool keeps its durability; the slot shows the need again.
  Drag(ScreenCentre(table->craftingSlot->entity()), ScreenCentre(SlotEntity(20)));
  EXPECT_EQ(Contents(21).back(), (Content{&sword, 251}));
  EXPECT_FALSE(table->craftingSlot->isRealItem);
}

TEST_F(ContainerTest, DropsOntoCraftingSlotsTakeOnlyTheNeededItem) {
  NormalCraftingManager* panel = OpenCrafting();
  panel->changeRecipe(1);  // two planks make four sticks
  struct Case {
    const char* what;
    Content source;
    int before;  // real planks in the slot already
    Content sourceAfter;
    int slotAfter;  // 0: the slot holds no real items
  };
  const Content none{nullptr, 0};
  for (const Case& c : {
           Case{"another item is refused", {&dirt, 5}, 0, {&dirt, 5}, 0},
           Case{"more than needed all stays", {&plank, 10}, 0, none, 10},
           Case{"merging up to the limit", {&plank, 30}, 50, {&plank, 16}, 64},
           Case{"merging under the limit", {&plank, 5}, 50, none, 55},
       }) {
    panel->changeRecipe(0);
    for (size_t i = 0; i < inventory->slots.size(); ++i) Put(i, nullptr, 0);
    if (c.before > 0) {
      Put(1, &plank, c.before);
      DropOnto(Slot(1), panel->slot1->entity());
    }
    Put(0, c.source.first, c.source.second);
    DropOnto(Slot(0), panel->slot1->entity());
    EXPECT_EQ(Contents(1).front(), c.sourceAfter) << c.what;
    EXPECT_EQ(panel->slot1->isRealItem, c.slotAfter > 0) << c.what;
    if (c.slotAfter > 0) {
      EXPECT_EQ(Stack(panel->slot1.get())->amount, c.slotAfter) << c.what;
    }
  }

  // Ten planks onto a need of four: all stay, and one craft leaves six.
  panel->changeRecipe(1);
  Put(0, &plank, 10);
  DropOnto(Slot(0), panel->slot1->entity());
  panel->craftButtonPress();
  EXPECT_EQ(Stack(panel->slot1.get())->amount, 6);
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&table, 1}));

  // Nothing is dropped onto the output, not even its own item; a shown need
  // is no stack to drop anywhere.
  Put(5, &table, 3);
  DropOnto(Slot(5), panel->craftingSlot->entity());
  EXPECT_EQ(Contents(6).back(), (Content{&table, 3}));
  EXPECT_EQ(Need(panel->craftingSlot.get()), (Shown{&table, 1}));
  panel->changeRecipe(-1);
  EXPECT_FALSE(panel->slot1->isRealItem);
  DropOnto(panel->slot1->items(), SlotEntity(30));
  EXPECT_EQ(Slot(30)->item, nullptr);
}

TEST_F(ContainerTest, RealItemsGoBackOnceWhateverEndsThePanel) {
  NormalCraftingManager* panel = OpenCrafting();
  // A new recipe hands back the ingredients and the uncollected result.
  Put(0, &wood, 3);
  DropOnto(Slot(0), panel->slot1->entity());
  panel->craftButtonPress();
  panel->NextRecipe();
  EXPECT_EQ(Held(&wood), 2);
  EXPECT_EQ(Held(&plank), 4);
  EXPECT_FALSE(panel->slot1->isRealItem || panel->craftingSlot->isRealItem);
  Frame();
  EXPECT_EQ(Held(&wood), 2);

  // A drop and a close in the same frame: the slot is real at once and comes back once.
  panel->changeRecipe(-1);
  Put(10, &wood, 2);
  DropOnto(Slot(10), panel->slot1->entity());
  EXPECT_TRUE(panel->slot1->isRealItem) << "real as soon as it is dropped";
  EXPECT_EQ(Held(&wood), 2);
  InventoryButton::Toggle();
  EXPECT_EQ(Held(&wood), 4);
  Frame();
  EXPECT_EQ(Held(&wood), 4);

  // A second panel takes the place of the first, whose items come back first.
  panel = OpenCrafting();
  Put(11, &wood, 1);
  DropOnto(Slot(11), panel->slot1->entity());
  EXPECT_EQ(Held(&wood), 4);
  AdvancedCraftingManager* table = OpenTable();
  EXPECT_EQ(inventory->SidePanel(), table->entity());
  EXPECT_EQ(Held(&wood), 5);
  Frame();
  EXPECT_EQ(inventory->additionalContent->childCount(), 1u);
  EXPECT_EQ(Held(&wood), 5);
}
