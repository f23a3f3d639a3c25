#include <string>
#include <vector>

#include "ContainerFixture.h"
#include "inventory/BakeSlotItemManager.h"
#include "inventory/BakedSlotItemManager.h"
#include "inventory/FuelSlotItemManager.h"
#include "platform/render/SpriteRenderer.h"

using namespace inventory_test;

namespace {

class FurnaceTest : public ContainerTest {
 protected:
  void SetUp() override {
    ContainerTest::SetUp();
    block = PlaceBlock("Prefabs/Furnace");
    furnace = block->GetComponent<FurnaceManager>();
    ASSERT_NE(furnace, nullptr);
    Frame();
  }
  const engine::Sprite* Picture() const {
    return block->GetComponent<engine::SpriteRenderer>()->sprite;
  }
  // The furnace's panel, open beside the inventory.
  FurnaceGUIManager* Open() {
    furnace->OnMouseUp();
    auto* gui = inventory->SidePanel()->GetComponent<FurnaceGUIManager>();
    Frame();
    return gui;
  }
  // Game time passing in frames of 1/60 s.
  void Run(float seconds) { Frames(int(seconds * 60 + 0.5f)); }

  engine::Entity* block = nullptr;
  FurnaceManager* furnace = nullptr;
};

}  // namespace

TEST_F(FurnaceTest, OneFuelOfTenSecondsBakesTwoOfEightAndTheThirdLosesItsProgress) {
  FurnaceGUIManager* gui = Open();
  Put(0, &ore, 8);
  DropOnto(Slot(0), gui->ingSlot1->entity()->parent());
  EXPECT_EQ(furnace->rawItemCount, 8);
  EXPECT_EQ(furnace->bake_recipe, &ingots);
  Run(3);
  EXPECT_FALSE(furnace->isUsingFuel) << "raw items without fuel never bake";
  EXPECT_EQ(gui->progrssBar->GetComponent<engine::RectTransform>()->sizeDelta.x, 150)
      << "the progress bar is full while nothing bakes";
  EXPECT_EQ(gui->fuelBar->GetComponent<engine::RectTransform>()->sizeDelta.x, 0)
      << "the fuel bar is empty before any fuel burnt";

  Put(1, &coal, 1);
  DropOnto(Slot(1), gui->ingSlot2->entity()->parent());
  Frame();
  EXPECT_TRUE(furnace->isUsingFuel) << "fuel lights within a frame";
  EXPECT_EQ(Picture(), furnace->FurnaceOn);
  // The panel goes; the furnace bakes on by itself.
  inventory->switchInventory(false);
  Run(9.7f);
  EXPECT_EQ(furnace->finalItemCount, 1);
  Run(0.2f);
  EXPECT_EQ(furnace->finalItemCount, 2);
  EXPECT_EQ(furnace->bakedItem, &ingot);
  Run(0.5f);
  EXPECT_FALSE(furnace->isUsingFuel);
  EXPECT_EQ(Picture(), furnace->FurnaceOff);
  EXPECT_EQ(furnace->rawItemCount, 6);
  EXPECT_FLOAT_EQ(furnace->currentBakingTime, furnace->bakingTime) << "the third bake starts over";

  // Reopened, the panel shows the furnace as it is.
  gui = Open();
  EXPECT_EQ(gui->ingSlot1->item, &ore);
  EXPECT_EQ(gui->ingSlot1->amount, 6);
  EXPECT_EQ(gui->FinalSlot->amount, 2);
  EXPECT_EQ(gui->ingSlot2->item, nullptr);
}

TEST_F(FurnaceTest, TakingTheRawItemsOutStopsTheBakeEvenInTheFrameItEnds) {
  FurnaceGUIManager* gui = Open();
  Put(0, &ore, 3);
  Put(1, &coal, 2);
  DropOnto(Slot(0), gui->ingSlot1->entity()->parent());
  DropOnto(Slot(1), gui->ingSlot2->entity()->parent());
  Run(2);
  ASSERT_TRUE(furnace->isBaking);
  // All three out onto the inventory: the bake time goes back to full.
  DropOnto(gui->ingSlot1.get(), SlotEntity(10));
  EXPECT_EQ(furnace->rawItemCount, 0);
  Frame();
  EXPECT_FLOAT_EQ(furnace->currentBakingTime, furnace->bakingTime);
  EXPECT_EQ(Contents(11).back(), (Content{&ore, 3}));
  // Back in, the bake runs from full time.
  DropOnto(Slot(10), gui->ingSlot1->entity()->parent());
  Run(4.8f);
  EXPECT_EQ(furnace->finalItemCount, 0);
  Run(0.2f);
  EXPECT_EQ(furnace->finalItemCount, 1);

  // The last raw item taken in the very frame the next bake ends: nothing bakes
  // from nothing, and the counts stay whole.
  Run(3);
  ASSERT_TRUE(furnace->isBaking);
  furnace->currentBakingTime = 0.001f;
  DropOnto(gui->ingSlot1.get(), SlotEntity(12));
  furnace->Bake(1.0f / 60);
  EXPECT_EQ(furnace->rawItemCount, 0);
  EXPECT_EQ(furnace->finalItemCount, 1);
  EXPECT_EQ(Held(&ore), 2);
  // Another raw item in that frame: the bake of the ore does not finish on it.
  DropOnto(gui->FinalSlot.get(), SlotEntity(14));
  DropOnto(Slot(12), gui->ingSlot1->entity()->parent());
  furnace->currentBakingTime = 0.001f;
  furnace->isBaking = true;
  Put(13, &wood, 1);
  DropOnto(Slot(13), gui->ingSlot1->entity()->parent());  // swaps with the ore
  EXPECT_EQ(furnace->bake_recipe, &charcoal);
  furnace->Bake(1.0f / 60);
  EXPECT_EQ(furnace->finalItemCount, 0) << "a changed recipe is cancelled, not finished";
  EXPECT_EQ(furnace->rawItemCount, 1);
  EXPECT_FALSE(furnace->isBaking);
}

TEST_F(FurnaceTest, AFullOutputNeitherLightsNorBakes) {
  furnace->bakedItem = &ingot;
  furnace->finalItemCount = 64;
  furnace->bake_recipe = &ingots;
  furnace->rawItemCount = 5;
  furnace->fuel = &coalFuel;
  furnace->fuelCount = 3;
  Run(6);
  EXPECT_EQ(furnace->finalItemCount, 64);
  EXPECT_EQ(furnace->rawItemCount, 5);
  EXPECT_EQ(furnace->fuelCount, 3) << "no fuel burns for a bake that cannot end";
  // Room again: it lights and bakes.
  furnace->finalItemCount = 63;
  Run(5);
  EXPECT_EQ(furnace->finalItemCount, 64);
  EXPECT_EQ(furnace->fuelCount, 2);
  EXPECT_EQ(furnace->rawItemCount, 4);
}

TEST_F(FurnaceTest, ItemsGoInAndOutAsTheSlotsAllowAndTheFurnaceFollows) {
  FurnaceGUIManager* gui = Open();
  engine::Entity* raw = gui->ingSlot1->entity()->parent();
  engine::Entity* fuel = gui->ingSlot2->entity()->parent();
  // Only what bakes goes onto the raw slot, only what burns onto the fuel slot.
  Put(0, &dirt, 5);
  DropOnto(Slot(0), raw);
  DropOnto(Slot(0), fuel);
  EXPECT_EQ(Slot(0)->amount, 5);
  EXPECT_EQ(furnace->bake_recipe, nullptr);
  EXPECT_EQ(furnace->fuel, nullptr);
  // 10 onto 60 of a limit of 64 leaves 64 and 6.
  Put(1, &ore, 60);
  Put(2, &ore, 10);
  DropOnto(Slot(1), raw);
  DropOnto(Slot(2), raw);
  EXPECT_EQ(furnace->rawItemCount, 64);
  EXPECT_EQ(Slot(2)->amount, 6);

  // Wood both bakes and burns; moved from the raw slot to the fuel slot it
  // stays wood in the furnace's record, and a swap between the two is refused.
  Put(3, &wood, 4);
  DropOnto(Slot(3), fuel);
  Put(4, &coal, 2);
  DropOnto(gui->ingSlot1.get(), SlotEntity(20));  // the ore out
  DropOnto(Slot(4), raw);                         // coal does not bake
  EXPECT_EQ(furnace->rawItemCount, 0);
  Put(5, &wood, 3);
  DropOnto(Slot(5), raw);
  Put(6, &coal, 1);
  DropOnto(Slot(6), fuel);  // an inventory stack swaps onto the fuel slot
  EXPECT_EQ(furnace->fuel, &coalFuel);
  EXPECT_EQ(Slot(6)->item, &wood);
  EXPECT_EQ(Slot(6)->amount, 4);
  DropOnto(gui->ingSlot1.get(), fuel);
  EXPECT_EQ(furnace->bake_recipe, &charcoal);
  EXPECT_EQ(furnace->rawItemCount, 3);
  EXPECT_EQ(furnace->fuel, &coalFuel);
  EXPECT_EQ(furnace->fuelCount, 1);
  EXPECT_EQ(gui->ingSlot1->item, &wood);

  // Part of the output onto a stack with room for 4: 4 move, 6 stay in the furnace.
  inventory->switchInventory(false);
  furnace->fuelCount = 0;
  furnace->bake_recipe = nullptr;
  furnace->rawItemCount = 0;
  furnace->bakedItem = &coal;
  furnace->finalItemCount = 10;
  gui = Open();
  Put(7, &coal, 60);
  DropOnto(gui->FinalSlot.get(), SlotEntity(7));
  Frames(2);
  EXPECT_EQ(Slot(7)->amount, 64);
  EXPECT_EQ(furnace->finalItemCount, 6);
  EXPECT_EQ(gui->FinalSlot->amount, 6);
  // Nothing is dropped onto the output.
  DropOnto(Slot(7), gui->FinalSlot->entity()->parent());
  EXPECT_EQ(furnace->finalItemCount, 6);
  // The whole output taken lets another recipe bake.
  DropOnto(gui->FinalSlot.get(), SlotEntity(30));
  EXPECT_EQ(furnace->bakedItem, nullptr);
  EXPECT_EQ(furnace->finalItemCount, 0);
  EXPECT_EQ(Contents(31).back(), (Content{&coal, 6}));
  for (const ItemManager* slot : {static_cast<ItemManager*>(gui->ingSlot1.get()),
                                  static_cast<ItemManager*>(gui->ingSlot2.get()),
                                  static_cast<ItemManager*>(gui->FinalSlot.get())})
    EXPECT_FALSE(slot->canBeSwapped) << "a swap out of a furnace slot would write only the count";
}

TEST_F(FurnaceTest, TheBarsStayInsideTheirFrame) {
  struct Case {
    const char* what;
    const FuelObject* burning;
    float fuelLeft, bakeLeft;
    float fuelBar, progressBar;
  };
  for (const Case& c : {
           Case{"idle", nullptr, 0, 4.9f, 0, 150},
           Case{"half burnt, half baked", &coalFuel, 5, 2.45f, 75, 75},
           Case{"fuel left from a file but nothing burnt", nullptr, 50, 4.9f, 0, 150},
           Case{"more left than the fuel lasts", &coalFuel, 40, 4.9f, 150, 150},
           Case{"a clock run below zero", &coalFuel, -3, -1, 0, 0},
           Case{"a baking time past full", &coalFuel, 1, 9.8f, 15, 150},
       }) {
    furnace->currentFuel = c.burning;
    furnace->fuelLeft = c.fuelLeft;
    furnace->currentBakingTime = c.bakeLeft;
    EXPECT_FLOAT_EQ(FurnaceGUIManager::FuelBarWidth(*furnace), c.fuelBar) << c.what;
    EXPECT_FLOAT_EQ(FurnaceGUIManager::ProgressBarWidth(*furnace), c.progressBar) << c.what;
  }
}
