#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/BuildManager.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/Item.h"
#include "data/PlayerManager.h"
#include "data/Tool.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
#include "inventory/ItemManager.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace blocks_test {

// A small world: the player at the origin with one hand slot, the "Blocks"
// and "Liquids" containers and the dropped-item factory, on the game's own
// catalogue and templates. Frames run in the engine's order with a frame time
// that adds up exactly.
class BlocksTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.0625f;

  void SetUp() override {
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    engine::Input::Reset();
    engine::Time::Reset();
    engine::Random::Seed(11);
    engine::Scene::SetActive(&scene);
    catalogue = Catalogue::Main();
    ASSERT_NE(catalogue, nullptr) << Catalogue::mainError();

    blocks = scene.CreateEntity("Blocks");
    liquids = scene.CreateEntity("Liquids");
    engine::Entity* drops = scene.CreateEntity("DroppedItems");
    drops->AddComponent<DroppedItemsManager>()->dropPrefab = Load("Prefabs/DroppedItem");

    player = scene.CreateEntity("Player");
    player->SetLayer(11);
    player->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::kKinematic);
    player->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.9f};
    player->AddComponent<PlayerManager>();
    hand = player->AddComponent<BuildManager>();
    hand->mob_layerMask = 1 << 13;
    hand->WaterBucket = Find("Water Bucket");
    hand->LavaBucket = Find("Lava Bucket");
    slot = scene.CreateEntity("HandSlot")->AddComponent<ItemManager>();
    hand->selectedSlot = slot;
    Frame();  // first frames: the hand finds "Blocks"
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::Scene::SetActive(nullptr);
  }

  static const engine::EntityTemplate* Load(const std::string& path) {
    const auto* t = engine::Resources::Load<engine::EntityTemplate>(path);
    EXPECT_NE(t, nullptr) << path << ": " << engine::Resources::LastError(path);
    return t;
  }
  const Item* Find(const std::string& name) const {
    const Item* item = catalogue->FindItem(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  const Block* FindBlock(const std::string& name) const {
    return dynamic_cast<const Block*>(Find(name));
  }

  void Frame(float dt = kDt) { frames.Frame(&scene, dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  void Hold(const Item* item, int amount) {
    slot->setItem(item);
    slot->setAmount(amount);
    Frame();  // the hand follows the slot at the start of a frame
  }

  // A block of the catalogue from its template, under "Blocks", started.
  engine::Entity* Place(const std::string& name, engine::Vector3 at) {
    const Block* block = FindBlock(name);
    engine::Entity* e = engine::Instantiate(*block->blockPrefab, at, block->blockPrefab->rotation(),
                                            blocks, &scene);
    e->SetName(block->name);
    return e;
  }
  // A plain block of our own record, so times and rules do not hang on the catalogue.
  engine::Entity* PlaceOwn(const Block* block, engine::Vector3 at) {
    engine::Entity* e = scene.CreateEntity(block->name, blocks);
    e->SetLayer(9);
    e->SetPosition(at);
    e->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    e->AddComponent<BlockManager>()->block = block;
    return e;
  }

  // Press a block with a finger held down, as the world pointer does.
  void Press(engine::Entity* block) {
    engine::Input::InjectPointerDown(10, 10);
    Frame();
    block->GetComponent<BlockManager>()->OnMouseDown();
  }
  void Release() {
    engine::Input::InjectPointerUp();
    Frame();
  }

  std::vector<DroppedItem*> Dropped() {
    std::vector<DroppedItem*> out;
    for (const auto& child : DroppedItemsManager::manager->entity()->children())
      if (auto* d = child->GetComponent<DroppedItem>(); d && !child->destroyPending())
        out.push_back(d);
    return out;
  }
  std::vector<std::string> DroppedNames() {
    std::vector<std::string> out;
    for (DroppedItem* d : Dropped()) out.push_back(d->item ? d->item->name : "null");
    return out;
  }
  std::vector<engine::Entity*> Children(engine::Entity* container) {
    std::vector<engine::Entity*> out;
    for (const auto& child : container->children())
      if (!child->destroyPending()) out.push_back(child.get());
    return out;
  }
  engine::Entity* At(engine::Entity* container, engine::Vector2 p) {
    for (engine::Entity* e : Children(container))
      if (e->position().xy() == p) return e;
    return nullptr;
  }

  engine::Scene scene{"Brumora"};
  const Catalogue* catalogue = nullptr;
  engine::Entity* blocks = nullptr;
  engine::Entity* liquids = nullptr;
  engine::Entity* player = nullptr;
  BuildManager* hand = nullptr;
  ItemManager* slot = nullptr;
  engine::FrameRunner frames;  // the game's own frame order
};

}  // namespace blocks_test
