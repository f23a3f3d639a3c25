/*
 * Plays the inventory window and the held item through taps, drags, keys and direct toggles on the
 * test scene, then looks at the entities and slots. Raw injected input is followed by a Frame
 * before its effect is checked. Opening shows the grid, turns on dragging and adds a crafting side
 * panel; closing undoes this and puts the stacks really held in that panel back into the
 * inventory.
 */
#include <string>

#include "InventoryFixture.h"
#include "inventory/AdditionalSlot.h"
#include "inventory/AdditionalSlotsManager.h"
#include "inventory/InventoryButton.h"
#include "inventory/ItemMoving.h"
#include "inventory/SelectedSlot.h"
#include "platform/ui/Image.h"

using namespace inventory_test;

namespace {

// A missing entity is recorded as a failure but does not end the test, so the null then goes back
// to the caller.
engine::Entity* Named(engine::Scene& scene, const char* name) {
  engine::Entity* e = scene.Find(name);
  EXPECT_NE(e, nullptr) << name;
  return e;
}

}  // namespace

TEST_F(InventoryTest, TheDefaultSlotIsInHandAndTheHandFollowsItsSlot) {
  Put(0, &dirt, 2);
  Frame();
  ASSERT_EQ(hand->selectedSlot.get(), Slot(0));
  // The slot is selected after the first frame, and the item in hand is checked after a second
  // one.
  Frame();
  EXPECT_EQ(hand->selectedItem, &dirt);
  Slot(0)->amount -= 2;
  Slot(0)->UpdateAmount();
  Frame();
  EXPECT_EQ(hand->selectedItem, nullptr) << "the frame after the slot empties";

  // A tap on another hot-bar slot selects it and moves the ring there.
  Put(4, &stone, 3);
  engine::Entity* ring = Named(scene, "Selection");
  Tap(ScreenCentre(SlotEntity(4)));
  EXPECT_EQ(hand->selectedSlot.get(), Slot(4));
  EXPECT_NEAR(ScreenCentre(ring).x, ScreenCentre(SlotEntity(4)).x, 0.5f);
  EXPECT_NEAR(ScreenCentre(ring).y, ScreenCentre(SlotEntity(4)).y, 0.5f);
  Frame();
  EXPECT_EQ(hand->selectedItem, &stone);

  // Number keys pick hot-bar slots too.
  engine::Input::InjectKey("3", true);
  // Keys count from 1 and slots from 0, so "3" picks slot 2. The key is released afterwards so
  // that it does not stay down in the shared input state.
  Frame();
  engine::Input::InjectKey("3", false);
  EXPECT_EQ(hand->selectedSlot.get(), Slot(2));
}

TEST_F(InventoryTest, OpeningShowsTheWindowAndClosingHandsBackThePanelsRealItems) {
  Frame();
  engine::Entity* mask = Named(scene, "UI_Mask");
  engine::Entity* close = Named(scene, "Close Button");
  engine::Entity* shop = Named(scene, "Premium Shop Button");
  engine::Entity* title = Named(scene, "Title");
  auto* background = inventory->entity()->GetComponent<engine::Image>();
  EXPECT_FALSE(inventory->isOpened);
  // The hot bar is slots 0 to 8, so 9 is the first slot of the grid and is hidden with it.
  EXPECT_FALSE(SlotEntity(9)->activeInHierarchy());
  EXPECT_TRUE(SlotEntity(8)->activeInHierarchy()) << "the hot bar is always there";
  EXPECT_FALSE(background->enabled());
  EXPECT_FALSE(title->activeInHierarchy()) << "no window title over the world";
  EXPECT_FALSE(Slot(0)->GetComponent<ItemMoving>()->enabled());

  Tap(ScreenCentre(Named(scene, "Inventory Button")));
  ASSERT_TRUE(inventory->isOpened);
  EXPECT_TRUE(SlotEntity(35)->activeInHierarchy());
  EXPECT_TRUE(mask->activeSelf() && close->activeSelf() && shop->activeSelf());
  EXPECT_TRUE(title->activeInHierarchy());
  EXPECT_TRUE(background->enabled());
  EXPECT_TRUE(Slot(0)->GetComponent<ItemMoving>()->enabled());
  engine::Entity* panel = inventory->SidePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "InventoryCrafting");
  EXPECT_EQ(panel->parent(), inventory->additionalContent.get());
  // Asking for the panel while it is already open must not put a second one beside it.
  inventory->openNormalCrafting();
  EXPECT_EQ(inventory->additionalContent->childCount(), 1u) << "one side panel only";

  // Two sticks really put into the crafting slot that wants them, beside the
  // shown need of a stone that is not real.
  auto* slots = panel->GetComponent<AdditionalSlotsManager>();
  ASSERT_EQ(slots->additionalSlots.size(), 3u);
  // A swap would leave an inventory item in a slot that does not take it.
  for (const auto& ref : slots->additionalSlots)
    EXPECT_FALSE(ref->entity()->GetChild(0)->GetComponent<ItemManager>()->canBeSwapped);
  Frame();
  AdditionalSlot* real = slots->additionalSlots[0].get();
  AdditionalSlot* shown = slots->additionalSlots[1].get();
  Put(0, &stick, 2);
  Drag(ScreenCentre(SlotEntity(0)), ScreenCentre(real->entity()));
  ASSERT_TRUE(real->isRealItem);
  EXPECT_EQ(Slot(0)->item, nullptr);
  EXPECT_EQ(shown->heldItems()->item, &stone) << "the need is shown";
  EXPECT_FALSE(shown->isRealItem);

  // Slot 0 was emptied by the drag and is the first free slot, so the two sticks land there. The
  // shown stone, if it were handed back too, would turn up in slot 1.
  Tap(ScreenCentre(close));
  EXPECT_FALSE(inventory->isOpened);
  EXPECT_EQ(Slot(0)->item, &stick);
  EXPECT_EQ(Slot(0)->amount, 2);
  EXPECT_EQ(Slot(1)->item, nullptr) << "only real items come back";
  EXPECT_EQ(inventory->SidePanel(), nullptr);
  EXPECT_FALSE(mask->activeSelf() || close->activeSelf() || shop->activeSelf());
  EXPECT_FALSE(SlotEntity(20)->activeInHierarchy());
  EXPECT_FALSE(Slot(0)->GetComponent<ItemMoving>()->enabled());

  // Closed without any side panel, and toggled open and shut in one frame.
  inventory->switchInventory(false);
  EXPECT_FALSE(inventory->isOpened);
  // Open, shut and open again with no frame between. The panel of the first opening may still be a
  // child at that point, so the count of one is checked after the next frame.
  InventoryButton::Toggle();
  InventoryButton::Toggle();
  InventoryButton::Toggle();
  ASSERT_TRUE(inventory->isOpened);
  EXPECT_NE(inventory->SidePanel(), nullptr) << "a panel closing this frame is not the panel";
  Frame();
  EXPECT_EQ(inventory->additionalContent->childCount(), 1u);
}

TEST_F(InventoryTest, StacksAreDraggedBetweenSlotsOnlyWhileTheInventoryIsOpen) {
  Put(0, &dirt, 40);
  Put(1, &dirt, 50);
  Frame();
  Drag(ScreenCentre(SlotEntity(0)), ScreenCentre(SlotEntity(1)));
  EXPECT_EQ(Contents(2), (std::vector<Content>{{&dirt, 40}, {&dirt, 50}}))
      << "hot-bar items stay put while the inventory is closed";

  InventoryButton::Toggle();
  Frame();
  Drag(ScreenCentre(SlotEntity(0)), ScreenCentre(SlotEntity(1)));
  // 40 + 50 is 90: 64 fill the target and 26 stay in the source.
  EXPECT_EQ(Contents(2), (std::vector<Content>{{&dirt, 26}, {&dirt, 64}}));
  // The dragged item entity is home again, first child of its slot, catching hits.
  engine::Entity* item = Slot(0)->entity();
  EXPECT_EQ(item->parent(), SlotEntity(0));
  EXPECT_EQ(item->GetSiblingIndex(), 0u);
  EXPECT_NEAR(ScreenCentre(item).x, ScreenCentre(SlotEntity(0)).x, 0.5f);

  // Into the grid, and a drag that ends outside every slot changes nothing.
  Drag(ScreenCentre(SlotEntity(0)), ScreenCentre(SlotEntity(30)));
  EXPECT_EQ(Slot(30)->amount, 26);
  EXPECT_EQ(Slot(0)->item, nullptr);
  // The point lies over no slot, so the stack and its entity both return to slot 30.
  Drag(ScreenCentre(SlotEntity(30)), {40, 40});
  EXPECT_EQ(Slot(30)->amount, 26);
  EXPECT_EQ(Slot(30)->entity()->parent(), SlotEntity(30));
}

TEST_F(InventoryTest, ClosingWhileAPanelStackIsHeldStillHandsItBack) {
  InventoryButton::Toggle();
  Frame();
  auto* slots = inventory->SidePanel()->GetComponent<AdditionalSlotsManager>();
  AdditionalSlot* real = slots->additionalSlots[0].get();
  // Taken before the drag, which moves the stack's entity out of the slot it belongs to.
  ItemManager* held = real->heldItems();
  Put(0, &stick, 2);
  Drag(ScreenCentre(SlotEntity(0)), ScreenCentre(real->entity()));
  ASSERT_TRUE(real->isRealItem);

  const engine::Vector2 from = ScreenCentre(real->entity());
  // Pointer down, a frame, a move of 200 and another frame start the drag, which is left
  // unfinished while the window closes.
  engine::Input::InjectPointerDown(from.x, from.y);
  Frame();
  engine::Input::InjectPointerMove(from.x - 200, from.y);
  Frame();
  ASSERT_NE(held->entity()->parent(), real->entity()) << "the drag has begun";
  InventoryButton::Toggle();
  EXPECT_EQ(Slot(0)->item, &stick);
  EXPECT_EQ(Slot(0)->amount, 2);
  EXPECT_FALSE(real->isRealItem) << "handed over once";
  // The late release must neither hand the sticks over again, which would make 4, nor leave their
  // entity under DraggedItem.
  engine::Input::InjectPointerUp();
  Frame();
  Frame();
  EXPECT_EQ(Slot(0)->amount, 2);
  EXPECT_EQ(scene.Find("DraggedItem")->childCount(), 0u);
}
