/*
 * Loads the real game scene from the test assets and follows the references between its inventory,
 * saver, loader, dropped-item container and player. The engine's global state is reset before the
 * load, and the managers are then reached through their static handles. A single frame runs before
 * the last check, which is about the slot the hand holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "blocks/BuildManager.h"
#include "data/PlayerManager.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SelectedSlot.h"
#include "inventory/SlotDropManager.h"
#include "world/LoadWorld.h"
#include "world/SaveWorld.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"

// The shipped game scene wires the inventory up: every slot named for
// scripts, the hot bar first, the hand on the default slot, dropped items
// made under their container.
TEST(GameSceneTest, TheGameSceneHasTheInventoryHotBarAndDroppedItems) {
  engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  engine::Screen::SetSize(1280, 720);
  engine::Input::Reset();
  engine::Time::Reset();
  std::string error;
  std::unique_ptr<engine::Scene> scene = engine::LoadScene("Brumora", error);
  ASSERT_TRUE(scene) << error;

  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  ASSERT_NE(inventory, nullptr);
  // This stops the test on a wrong count, because the loop below indexes 36 slots directly.
  ASSERT_EQ(inventory->slots.size(), 36u);
  engine::EventSystem& events = engine::EventSystem::Of(*scene);
  for (size_t i = 0; i < 36; ++i) {
    SlotDropManager* slot = inventory->slots[i].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->entity()->name(), "Slot " + std::to_string(i));
    EXPECT_EQ(slot->isBarSlot, i < 9) << i;
    // Slots 0 to 8 are the hot bar and must carry SelectedSlot; slots 9 to 35 must not have it.
    EXPECT_EQ(slot->GetComponent<SelectedSlot>() != nullptr, i < 9) << i;
    ASSERT_NE(slot->slotItemManager.get(), nullptr) << i;
    EXPECT_EQ(slot->slotItemManager->entity()->parent(), slot->entity());
    EXPECT_TRUE(slot->slotItemManager->canBeSwapped) << "inventory stacks swap places";
    // Only the hot bar shows while the inventory is closed; each name once.
    EXPECT_EQ(events.FindElements(slot->entity()->name()).size(), i < 9 ? 1u : 0u) << i;
  }
  EXPECT_EQ(inventory->additionalContent->parent(), inventory->entity());
  EXPECT_NE(scene->Find("DraggedItem"), nullptr);
  // The saver and loader look for the open side panel where the inventory puts it.
  for (engine::Entity* e : {scene->Find("World")}) {
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->GetComponent<SaveWorld>(), nullptr);
    // The saver and the loader each keep their own reference to this container, so replacing it in
    // the scene means updating both.
    EXPECT_EQ(e->GetComponent<SaveWorld>()->tr_additional_content.get(),
              inventory->additionalContent.get());
    ASSERT_NE(e->GetComponent<LoadWorld>(), nullptr);
    EXPECT_EQ(e->GetComponent<LoadWorld>()->tr_additional_content.get(),
              inventory->additionalContent.get());
  }

  DroppedItemsManager* drops = DroppedItemsManager::manager.get();
  ASSERT_NE(drops, nullptr);
  EXPECT_NE(drops->dropPrefab, nullptr);
  EXPECT_EQ(drops->entity()->name(), "DroppedItems");

  engine::Entity* player = PlayerManager::player.get();
  ASSERT_NE(player, nullptr);
  auto* hand = player->GetComponent<BuildManager>();
  ASSERT_NE(hand, nullptr);
  // The hand's selection is checked only after a frame has run, so components have had a turn to
  // update.
  engine::FrameRunner().Frame(scene.get(), 1.0f / 60.0f);
  EXPECT_EQ(hand->selectedSlot.get(), inventory->slots[0]->slotItemManager.get());
  // The scene belongs to this function and is destroyed on return, so the active-scene pointer is
  // cleared first.
  engine::Scene::SetActive(nullptr);
}
