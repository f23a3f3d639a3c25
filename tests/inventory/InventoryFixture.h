/*
 * Builds a small playable inventory scene for tests and offers helpers that act on it as a player
 * would. SetUp resets the engine's globals, fills the catalogue, then creates the interface, the
 * player and the drop container, and last picks up the inventory manager. Tests arrange stacks
 * with Put, let time pass with Frame or Frames, or inject pointer input with Drag and Tap, and
 * then read the slots or the dropped items. The scene refers to items owned by the fixture, so
 * those must outlive it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blocks/BuildManager.h"
#include "data/BakeRecipe.h"
#include "data/Block.h"
#include "data/FuelObject.h"
#include "data/GameDatabase.h"
#include "data/Item.h"
#include "data/NormalCraftingRecipe.h"
#include "data/PlayerManager.h"
#include "data/Tool.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SlotDropManager.h"
#include "platform/app/FrameRunner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace inventory_test {

// The game's interface templates (hot bar, window, slots) on a 1280 x 720
// canvas, a player, the dropped-item container, and a small catalogue of our
// own (items, one crafting recipe) so the rules do not depend on the shipped
// catalogue's numbers.
class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    engine::Screen::SetSize(1280, 720);
    engine::Input::Reset();
    engine::Time::Reset();
    // A fixed seed makes the random drop offsets the same on every run.
    engine::Random::Seed(7);
    // The scene is made active before anything is created in it, and TearDown undoes this.
    engine::Scene::SetActive(&scene);

    dirt.name = "Dirt";
    stone.name = "Stone";
    stick.name = "Stick";
    pickaxe.name = "Wooden Pickaxe";
    pickaxe.stackLimit = 1;
    pickaxe.durability = 60;
    // Two sticks and a stone make four dirt.
    dirtRecipe = {&stick, 2, &stone, 1, &dirt, 4};

    database = scene.CreateEntity("GameDatabase")->AddComponent<GameDatabase>();
    // Assigning through the base type empties the catalogue lists and leaves the rest of the
    // component alone, so only the entries added below remain.
    static_cast<CatalogueLists&>(*database) = CatalogueLists{};
    database->itemList = {&dirt, &stone, &stick, &pickaxe};
    database->normalCraftingRecipeDatabase = {&dirtRecipe};

    engine::Entity* canvas = scene.CreateEntity("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    const auto* window = Load("Prefabs/UI/InventoryWindow");
    engine::Instantiate(*window, canvas);
    // Stretched over the canvas under the name DraggedItem, which the shipped scene also has.
    engine::Entity* dragged = scene.CreateEntity("DraggedItem", canvas);
    dragged->AddComponent<engine::RectTransform>()->Stretch();

    player = scene.CreateEntity("Player");
    player->SetLayer(11);
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled down by gravity, so the player stays where a test puts it.
    body->bodyType = engine::RigidbodyType2D::kKinematic;
    player->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.9f};
    source = player->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    playerManager = player->AddComponent<PlayerManager>();
    playerManager->pickUpSound = engine::Resources::Load<engine::AudioClip>("Sounds/pickup");
    hand = player->AddComponent<BuildManager>();

    engine::Entity* drops = scene.CreateEntity("DroppedItems");
    drops->AddComponent<DroppedItemsManager>()->dropPrefab = Load("Prefabs/DroppedItem");

    // The manager arrives with the window template, so its static handle can only be read after
    // Instantiate.
    inventory = NewInventoryManager::inventoryManager.get();
    ASSERT_NE(inventory, nullptr);
    ASSERT_EQ(inventory->slots.size(), 36u);
  }
  // Runs before the fixture's members are destroyed, so the active-scene pointer never outlives
  // the scene.
  void TearDown() override { engine::Scene::SetActive(nullptr); }

  static const engine::EntityTemplate* Load(const char* path) {
    const auto* t = engine::Resources::Load<engine::EntityTemplate>(path);
    EXPECT_NE(t, nullptr) << path << ": " << engine::Resources::LastError(path);
    return t;
  }

  // One frame in the engine's order, with physics steps for its time.
  void Frame(float dt = 1.0f / 60.0f) { frames.Frame(&scene, dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Both accessors use at(), so an index past the last slot throws instead of reading outside the
  // list.
  ItemManager* Slot(size_t i) { return inventory->slots.at(i)->slotItemManager.get(); }
  engine::Entity* SlotEntity(size_t i) { return inventory->slots.at(i)->entity(); }
  // Writes the slot directly, without a drag or a stack-limit check of its own. A null item with
  // amount 0 empties the slot.
  void Put(size_t i, const Item* item, int amount) {
    Slot(i)->setItem(item);
    Slot(i)->setAmount(amount);
  }
  // Every slot full of stone, so nothing else fits.
  void FillWithStone() {
    for (size_t i = 0; i < inventory->slots.size(); ++i) Put(i, &stone, 64);
  }
  using Content = std::pair<const Item*, int>;
  // Covers slots 0 to count - 1, so Contents(21).back() is slot 20.
  std::vector<Content> Contents(size_t count) {
    std::vector<Content> out;
    for (size_t i = 0; i < count; ++i) out.emplace_back(Slot(i)->item, Slot(i)->amount);
    return out;
  }
  // Lists the container's direct children that carry a DroppedItem, in child order. The pointers
  // are good only until a later frame destroys an item.
  std::vector<DroppedItem*> Dropped() {
    std::vector<DroppedItem*> out;
    for (const auto& child : DroppedItemsManager::manager->entity()->children())
      if (auto* d = child->GetComponent<DroppedItem>()) out.push_back(d);
    return out;
  }
  engine::Vector2 ScreenCentre(engine::Entity* e) {
    return e->GetComponent<engine::RectTransform>()->ScreenCenter();
  }
  // Takes six frames: one for the press, four for the moves and one for the release. Going from x
  // 100 to 500, the moves land on 200, 300, 400 and 500, so the pointer is already at the target
  // when it is released.
  void Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::Input::InjectPointerDown(from.x, from.y);
    Frame();
    for (int i = 1; i <= 4; ++i) {
      const engine::Vector2 p = from + (to - from) * (float(i) / 4);
      engine::Input::InjectPointerMove(p.x, p.y);
      Frame();
    }
    engine::Input::InjectPointerUp();
    Frame();
  }
  // Press and release fall in separate frames, so the interface sees each of them.
  void Tap(engine::Vector2 at) {
    engine::Input::InjectPointerDown(at.x, at.y);
    Frame();
    engine::Input::InjectPointerUp();
    Frame();
  }

  // Members are destroyed in reverse order, so the scene below goes before these items and the
  // recipe, whose addresses its slots and database hold. Keep them declared above it.
  Block dirt, stone;
  Item stick;
  Tool pickaxe;
  NormalCraftingRecipe dirtRecipe;
  GameDatabase* database = nullptr;

  engine::Scene scene{"Brumora"};
  engine::Entity* player = nullptr;
  engine::AudioSource* source = nullptr;
  PlayerManager* playerManager = nullptr;
  BuildManager* hand = nullptr;
  NewInventoryManager* inventory = nullptr;
  engine::FrameRunner frames;  // the game's own frame order
};

}  // namespace inventory_test
