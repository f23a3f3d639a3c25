#include <cmath>
#include <string>
#include <vector>

#include "ContainerFixture.h"
#include "blocks/BlockManager.h"
#include "data/BakeRecipe.h"
#include "inventory/BakeSlotItemManager.h"
#include "platform/ui/Text.h"

using namespace inventory_test;

namespace {

class ChestTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    block = PlaceBlock("Prefabs/Chest");
    chest = block->GetComponent<ChestManager>();
    ASSERT_NE(chest, nullptr);
  }
  ChestGUIManager* Open() {
    chest->OnMouseUp();
    engine::Entity* panel = inventory->SidePanel();
    Frame();
    return panel ? panel->GetComponent<ChestGUIManager>() : nullptr;
  }
  engine::Entity* ChestSlot(size_t i) { return gui->slots.at(i)->entity()->parent(); }
  ChestItemManager* Shown(size_t i) { return gui->slots.at(i).get(); }
  Content Record(size_t i) { return {chest->slots.at(i).item, chest->slots.at(i).amount}; }

  engine::Entity* block = nullptr;
  ChestManager* chest = nullptr;
  ChestGUIManager* gui = nullptr;
};

}  // namespace

TEST_F(ChestTest, ANewChestHoldsEighteenEmptySlotsAndAShortListIsFilledUp) {
  Frame();
  ASSERT_EQ(chest->slots.size(), 18u);
  for (const ChestSlotData& record : chest->slots) EXPECT_EQ(record, ChestSlotData{});
  gui = Open();
  ASSERT_NE(gui, nullptr);
  EXPECT_EQ(gui->slots.size(), 18u);
  for (size_t i = 0; i < 18; ++i) EXPECT_EQ(Shown(i)->item, nullptr);

  // A chest read with three records (an old save can give that) keeps them
  // and gets empty ones for the rest before the panel writes past the end.
  engine::Entity* other = PlaceBlock("Prefabs/Chest", {-1, 0, 0});
  auto* loaded = other->GetComponent<ChestManager>();
  loaded->slots = {{&dirt, 5}, {}, {&stick, 2}};
  Frame();
  ASSERT_EQ(loaded->slots.size(), 18u);
  EXPECT_EQ(loaded->slots[2], (ChestSlotData{&stick, 2}));
  chest = loaded;
  gui = Open();
  Put(0, &dirt, 7);
  DropOnto(Slot(0), ChestSlot(17));
  EXPECT_EQ(Record(17), (Content{&dirt, 7}));
}

TEST_F(ChestTest, StacksMoveBothWaysAndTheChestKeepsThem) {
  Frame();
  gui = Open();
  // Twenty dragged in stay in the chest across closing and opening again.
  Put(0, &dirt, 20);
  Drag(ScreenCentre(SlotEntity(0)), ScreenCentre(ChestSlot(4)));
  EXPECT_EQ(Slot(0)->item, nullptr);
  EXPECT_EQ(Record(4), (Content{&dirt, 20}));
  Tap(ScreenCentre(scene.Find("Close Button")));
  EXPECT_EQ(Contents(1).front(), (Content{nullptr, 0})) << "a chest panel hands nothing back";
  gui = Open();
  EXPECT_EQ(Shown(4)->item, &dirt);
  EXPECT_EQ(Shown(4)->amount, 20);

  // From one chest slot to another the record moves.
  Drag(ScreenCentre(ChestSlot(4)), ScreenCentre(ChestSlot(9)));
  EXPECT_EQ(Record(4), (Content{nullptr, 0}));
  EXPECT_EQ(Record(9), (Content{&dirt, 20}));

  // 30 onto 50 of a limit of 64: 64 in the chest, 16 left; onto a full stack nothing.
  chest->slots[1] = {&dirt, 50};
  gui->UpdateChestConent();
  Put(1, &dirt, 30);
  DropOnto(Slot(1), ChestSlot(1));
  EXPECT_EQ(Record(1), (Content{&dirt, 64}));
  EXPECT_EQ(Slot(1)->amount, 16);
  DropOnto(Slot(1), ChestSlot(1));
  EXPECT_EQ(Slot(1)->amount, 16);

  // Out onto an inventory slot holding another item: the chest slot swaps, and
  // both ends are written.
  Put(2, &stone, 3);
  DropOnto(Shown(9), SlotEntity(2));
  EXPECT_EQ(Contents(3).back(), (Content{&dirt, 20}));
  EXPECT_EQ(Record(9), (Content{&stone, 3}));
  // Out onto the stack it tops up: the rest stays in the chest.
  Put(3, &dirt, 60);
  DropOnto(Shown(1), SlotEntity(3));
  EXPECT_EQ(Slot(3)->amount, 64);
  EXPECT_EQ(Record(1), (Content{&dirt, 60}));
  Frame();
  EXPECT_EQ(Shown(1)->amount, 60);

  // A worn tool shows its bar, not a number.
  chest->slots[0] = {&pickaxe, 30};
  gui->UpdateChestConent();
  engine::Entity* item = Shown(0)->entity();
  EXPECT_FALSE(item->GetChild(0)->activeSelf()) << "no amount label";
  EXPECT_TRUE(item->GetChild(1)->activeSelf()) << "the durability bar";
}

TEST_F(ChestTest, BreakingAChestOrFurnaceScattersEveryStackAfterClosingItsPanel) {
  Frame();
  chest->slots[0] = {&dirt, 20};
  chest->slots[7] = {&pickaxe, 12};
  chest->slots[17] = {&stick, 3};
  gui = Open();
  ASSERT_TRUE(inventory->isOpened);
  block->GetComponent<BlockManager>()->DestroyBlock();
  EXPECT_FALSE(inventory->isOpened) << "the panel goes before the stacks do";
  std::vector<DroppedItem*> dropped = Dropped();
  ASSERT_EQ(dropped.size(), 4u) << "three stacks and the chest itself, taken by hand";
  const std::vector<Content> stacks = {{&dirt, 20}, {&pickaxe, 12}, {&stick, 3}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((Content{dropped[i]->item, dropped[i]->amount}), stacks[i]);
    // Up to 0.5 to either side, and the dropped item's own 0.4.
    EXPECT_LE(std::abs(dropped[i]->entity()->position().x - 1), 0.9f + 1e-5f);
  }
  EXPECT_EQ(dropped[3]->item->name, "Chest");
  EXPECT_EQ(Contents(36), std::vector<Content>(36, Content{nullptr, 0})) << "nothing handed back";
  Frame();

  // A furnace: raw, fuel and output in that order; the one burning is lost;
  // the furnace block itself needs a pickaxe.
  for (auto* d : Dropped()) scene.Destroy(d->entity());
  Frame();
  engine::Entity* furnaceBlock = PlaceBlock("Prefabs/Furnace", {-1, 0, 0});
  Frame();
  auto* furnace = furnaceBlock->GetComponent<FurnaceManager>();
  furnace->bake_recipe = &ingots;
  furnace->rawItemCount = 5;
  furnace->fuel = &coalFuel;
  furnace->fuelCount = 2;
  furnace->bakedItem = &ingot;
  furnace->finalItemCount = 3;
  furnace->OnMouseUp();
  Frame();
  ASSERT_TRUE(inventory->isOpened);
  ASSERT_TRUE(furnace->isUsingFuel);
  furnaceBlock->GetComponent<BlockManager>()->DestroyBlock();
  EXPECT_FALSE(inventory->isOpened);
  dropped = Dropped();
  ASSERT_EQ(dropped.size(), 3u) << "no furnace block by hand";
  const std::vector<Content> furnaceStacks = {{&ore, 5}, {&coal, 1}, {&ingot, 3}};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ((Content{dropped[i]->item, dropped[i]->amount}), furnaceStacks[i]);
}
