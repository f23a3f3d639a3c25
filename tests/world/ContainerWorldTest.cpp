// Chests, furnaces and crafting panels in the game scene with a world file:
// their contents come from the file, live on their blocks and go back into it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/WorldTestSupport.h"
#include "blocks/BlockManager.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/PlayerManager.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/ChestItemManager.h"
#include "inventory/ChestManager.h"
#include "inventory/CraftingSlotDropManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/FurnaceManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/NormalCraftingManager.h"
#include "inventory/SlotDropManager.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"
#include "platform/app/FrameRunner.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace {

// Runs the game scene on a world file and acts on it with an injected finger. Open writes the file
// and Reopen loads it into a new scene; `inventory` and `save` are fetched again there, but a test
// has to look up its own block and panel pointers anew, because they belong to the old scene.
class ContainerWorldTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override {
    game.reset();
    // A finger left down by one test must not carry over into the next.
    engine::Input::Reset();
    engine::Log::SetEchoToStderr(true);
  }

  // The game scene on world 0, with its first frames run (the world loads in the first).
  void Open(const std::string& text) {
    dir.Write("_WorldData_0.dat", text);
    Reopen();
  }
  void Reopen() {
    // The old scene is destroyed before the new one is built, so the managers reached through
    // static references are those of the new scene.
    game.reset();
    engine::Input::Reset();
    dir.prefs().SetInt("world_index", 0);
    game = std::make_unique<TestScene>("Brumora");
    ASSERT_TRUE(*game);
    frames = engine::FrameRunner();
    Frames(3);
    inventory = NewInventoryManager::inventoryManager.get();
    save = game->Find<SaveWorld>();
    ASSERT_TRUE(inventory && save);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) frames.Frame(&game->scene(), 1.0f / 60);
  }
  // Rounds to the nearest whole frame. A plain cast cuts off the fraction, so a product just below
  // 12 would run 11 frames; 0.2 seconds gives 12 this way.
  void Wait(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
  New_WorldJSON Saved() {
    // Saves first and then reads the file back, so what is returned has been through the writer
    // and the parser.
    EXPECT_TRUE(save->Save()) << save->lastFailure();
    return *ReadWorld(dir.Read("_WorldData_0.dat")).record;
  }

  const Item* ItemNamed(const char* name) {
    return GameDatabase::gameDatabase->FindItemByName(std::string(name));
  }
  // Compares positions exactly, which works for coordinates such as 1 and 0.5 that a float holds
  // without error. Returns null when no block matches.
  engine::Entity* BlockAt(const char* name, float x, float y) {
    for (const auto& child : game->scene().Find("Blocks")->children())
      if (child->name() == name && child->position().x == x && child->position().y == y)
        return child.get();
    return nullptr;
  }
  ItemManager* Slot(size_t i) { return inventory->slots.at(i)->slotItemManager.get(); }
  // Adds up the inventory's slots only; items in a panel or on the ground do not count, which lets
  // the tests see them leave and come back.
  int Held(const Item* item) {
    int n = 0;
    for (size_t i = 0; i < inventory->slots.size(); ++i)
      if (Slot(i)->item == item) n += Slot(i)->amount;
    return n;
  }

  // A finger on the screen, as a player's.
  engine::Vector2 ScreenOf(engine::Vector2 world) {
    // World positions go through the camera, so this holds for the view at the moment of the call;
    // the overload below takes the centre of an interface element instead.
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }
  static engine::Vector2 ScreenOf(engine::Entity* element) {
    return element->GetComponent<engine::RectTransform>()->ScreenCenter();
  }
  void Tap(engine::Vector2 screen) {
    engine::Input::InjectPointerDown(screen.x, screen.y);
    Frames(1);
    engine::Input::InjectPointerUp();
    Frames(1);
  }
  // Down on one element, moved onto another; released only when asked.
  void Hold(engine::Vector2 from, engine::Vector2 to) {
    engine::Input::InjectPointerDown(from.x, from.y);
    Frames(1);
    // Moves in four steps with a frame for each, so the drag is seen to start and travel instead
    // of jumping. From x 100 to 200 the finger passes 125, 150 and 175.
    for (int i = 1; i <= 4; ++i) {
      const engine::Vector2 p = from + (to - from) * (float(i) / 4);
      engine::Input::InjectPointerMove(p.x, p.y);
      Frames(1);
    }
  }
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    Hold(from, to);
    engine::Input::InjectPointerUp();
    Frames(1);
  }

  WorldTestDir dir;
  std::unique_ptr<TestScene> game;
  engine::FrameRunner frames;
  NewInventoryManager* inventory = nullptr;
  SaveWorld* save = nullptr;
};

TEST_F(ContainerWorldTest, AChestKeepsAStackAcrossClosingReopeningSavingAndLoading) {
  Open(StartingWorldText());
  const Item* dirt = ItemNamed("Dirt");
  inventory->addItemToInventory(dirt, 20);
  engine::Entity* chestBlock = BlockAt("Chest", 1, 0.5f);
  ASSERT_TRUE(chestBlock);
  auto* chest = chestBlock->GetComponent<ChestManager>();
  EXPECT_EQ(chest->slots[0].item, ItemNamed("Apple")) << "the loaded records are on the block";

  Tap(ScreenOf({1, 0.5f}));
  ASSERT_TRUE(inventory->isOpened);
  auto* gui = inventory->SidePanel()->GetComponent<ChestGUIManager>();
  ASSERT_TRUE(gui);
  // The stack is a child of its slot, and the slot is what the finger has to reach.
  engine::Entity* slot5 = gui->slots[5]->entity()->parent();
  Drag(ScreenOf(inventory->slots[0]->entity()), ScreenOf(slot5));
  // The record on the block has to change with the drop itself, not when the panel is closed.
  EXPECT_EQ(chest->slots[5], (ChestSlotData{dirt, 20}));
  EXPECT_EQ(Held(dirt), 0);
  Tap(ScreenOf(engine::EventSystem::Of(game->scene()).FindElements("Close Button").at(0)));
  ASSERT_FALSE(inventory->isOpened);
  Tap(ScreenOf({1, 0.5f}));
  // Fetched again, as the panel that opens now need not be the object from before the close.
  gui = inventory->SidePanel()->GetComponent<ChestGUIManager>();
  EXPECT_EQ(gui->slots[5]->item, dirt);
  EXPECT_EQ(gui->slots[5]->amount, 20);

  // Saved with the panel open: the chest's stacks are in the file once, none in the inventory.
  const New_WorldJSON saved = Saved();
  ASSERT_EQ(saved.chests->size(), 1u);
  EXPECT_EQ((*saved.chests)[0].slots->at(5), (SlotJSON{"Dirt", 20}));
  EXPECT_EQ((*saved.chests)[0].slots->at(0), (SlotJSON{"Apple", 3}));
  // An empty slot is written as a default record, so this shows that no slot of the inventory kept
  // a copy of the dirt.
  for (const SlotJSON& s : *saved.slots) EXPECT_EQ(s, SlotJSON{});

  Reopen();
  // The earlier pointer belonged to the scene that Reopen destroyed.
  chest = BlockAt("Chest", 1, 0.5f)->GetComponent<ChestManager>();
  EXPECT_EQ(chest->slots[5], (ChestSlotData{ItemNamed("Dirt"), 20}));
  Tap(ScreenOf({1, 0.5f}));
  gui = inventory->SidePanel()->GetComponent<ChestGUIManager>();
  EXPECT_EQ(gui->slots[5]->amount, 20);
}

TEST_F(ContainerWorldTest, BreakingTheLoadedChestScattersItsStacksAndTheFileKeepsThem) {
  Open(StartingWorldText());
  BlockAt("Chest", 1, 0.5f)->GetComponent<BlockManager>()->DestroyBlock();
  Frames(1);
  std::vector<std::pair<std::string, int>> dropped;
  for (const auto& child : DroppedItemsManager::manager->entity()->children()) {
    const auto* d = child->GetComponent<DroppedItem>();
    dropped.emplace_back(d->item->name, d->amount);
  }
  // The order counts as well: the stacks as they lie in the chest, then the chest block itself.
  EXPECT_EQ(dropped, (std::vector<std::pair<std::string, int>>{
                         {"Apple", 3}, {"Torch", 4}, {"Stick", 4}, {"Chest", 1}}));
  const New_WorldJSON saved = Saved();
  EXPECT_TRUE(saved.chests->empty());
  // Three stacks and the chest block make four, so what left the chest's record is now held in the
  // dropped items.
  EXPECT_EQ(saved.droppedItems->size(), 4u);
}

TEST_F(ContainerWorldTest, AFurnaceBakesOnWithItsPanelClosedAndAcrossASave) {
  // Mid-bake beside a stack of its product, burning: as a save leaves it.
  New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
  FurnaceJSON f;
  f.bake_recipe_name = "Sand";
  f.raw_item_amount = 3;
  f.final_item_name = "Glass";
  f.final_item_amount = 2;
  // This is the time still to go, not the time gone by: the bake ends one second after loading.
  f.current_baking_time = 1;
  f.fuel_name = "Coal";
  f.fuel_amount = 1;
  f.current_fuel_name = "Coal";
  f.fuel_left = 30;
  f.is_baking = true;
  f.is_using_fuel = true;
  f.x_pos = -1;
  f.y_pos = 0.5f;
  w.furnaces->push_back(f);
  Open(WriteWorld(w));
  engine::Entity* block = BlockAt("Furnace", -1, 0.5f);
  ASSERT_TRUE(block);
  auto* furnace = block->GetComponent<FurnaceManager>();
  EXPECT_EQ(block->GetComponent<engine::SpriteRenderer>()->sprite, furnace->FurnaceOn)
      << "it was burning when saved";
  // The bake goes on with its recipe and ends a second later.
  Wait(1.1f);
  // 66 frames cover the second that was left: one sand turns to glass, taking 2 to 3 and leaving 2
  // of 3 raw. The next bake is then about 0.1 seconds old.
  EXPECT_EQ(furnace->finalItemCount, 3);
  EXPECT_EQ(furnace->rawItemCount, 2);

  // Saved two seconds into the next bake, it ends when it would have.
  Wait(2);
  const FurnaceJSON mid = Saved().furnaces->at(0);
  EXPECT_EQ(mid.final_item_amount, 3);
  EXPECT_TRUE(mid.is_baking && mid.is_using_fuel);
  const float left = mid.current_baking_time;
  // The bake is about 2.1 seconds in and has some 2.9 left of its five, so the bounds leave room
  // for a few frames either way.
  ASSERT_GT(left, 2.5f);
  ASSERT_LT(left, 3);
  Reopen();
  furnace = BlockAt("Furnace", -1, 0.5f)->GetComponent<FurnaceManager>();
  // Reopen has already run three frames, 0.05 seconds, so this stops just short of the end. The
  // 0.2 seconds that follow carry it over, which shows that the bake neither restarted nor skipped
  // ahead on loading.
  Wait(left - 0.1f);
  EXPECT_EQ(furnace->finalItemCount, 3);
  Wait(0.2f);
  EXPECT_EQ(furnace->finalItemCount, 4);
  Wait(4.9f);
  // One more full bake of five seconds has passed, so the 3 sand and 2 glass of the start have
  // become 5 glass.
  EXPECT_EQ(furnace->finalItemCount, 5);
  EXPECT_EQ(furnace->rawItemCount, 0);
  EXPECT_EQ(furnace->bakedItem, ItemNamed("Glass"));
}

TEST_F(ContainerWorldTest, ASaveDuringADragFromACraftingSlotHandsTheItemsBackOnce) {
  Open(StartingWorldText());
  const Item* wood = ItemNamed("Wood");
  inventory->addItemToInventory(wood, 3);
  inventory->openNormalCrafting();
  inventory->switchInventory(true);
  Frames(1);
  auto* panel = inventory->SidePanel()->GetComponent<NormalCraftingManager>();
  ASSERT_EQ(panel->slot1->expectedItem, wood) << "planks from wood come first";
  // The stack has to lie in the crafting slot for real before the drag under test can begin there.
  Drag(ScreenOf(inventory->slots[0]->entity()), ScreenOf(panel->slot1->entity()));
  ASSERT_TRUE(panel->slot1->isRealItem);
  ASSERT_EQ(Held(wood), 0);

  // The finger carries the three wood towards the grid when the app goes to
  // the background and back: two saves.
  Hold(ScreenOf(panel->slot1->entity()), ScreenOf(inventory->slots[20]->entity()));
  // The finger is still down at this point, so both saves fall in the middle of the drag.
  game->scene().BroadcastPause(true);
  game->scene().BroadcastPause(false);
  // Three and not six: the second save must find nothing left to hand back.
  EXPECT_EQ(Held(wood), 3);
  EXPECT_FALSE(panel->slot1->isRealItem || panel->slot1->itemAdded);
  int inFile = 0;
  // Reads the file as the pause left it. Calling Saved here would write it once more and hide what
  // the pause had saved.
  const New_WorldJSON saved = *ReadWorld(dir.Read("_WorldData_0.dat")).record;
  for (const SlotJSON& s : *saved.slots)
    if (s.itemName == "Wood") inFile += s.amount;
  EXPECT_EQ(inFile, 3);
  // Let go over the grid: the stack went back already, nothing more arrives.
  engine::Input::InjectPointerUp();
  Frames(2);
  EXPECT_EQ(Held(wood), 3);
  // The release must not deliver the stack to the slot under the finger as well.
  EXPECT_EQ(Slot(20)->item, nullptr);
  // Closing the panel is one more moment at which crafting slots could hand items back, so the
  // count is checked again after it.
  inventory->switchInventory(false);
  Frames(1);
  EXPECT_EQ(Held(wood), 3);
}

}  // namespace
