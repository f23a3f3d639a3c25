/*
 * Builds a fresh liquid world for each test and steps it by hand. SetUp assembles the scene, tests
 * add blocks and liquid sources under two container entities, and time passes when Frame or RunFor
 * is called. The query helpers then read the containers' children directly, so their answers
 * reflect the scene at that moment. Entities marked for destruction are left out of those answers.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/PlayerManager.h"
#include "inventory/DroppedItem.h"
#include "inventory/DroppedItemsManager.h"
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
#include "player/HealthManager.h"
#include "simulation/LiquidCurrent.h"
#include "simulation/LiquidManager.h"

namespace liquids_test {

// A small world of the game's own templates: the "Blocks" and "Liquids"
// containers (the current on the latter), the dropped-item factory, and a
// player with the game's body far away until a test places it. Frames run in
// the engine's order; 1/16 s adds up exactly.
class LiquidsTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.0625f;

  void SetUp() override {
    engine::Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    engine::Input::Reset();
    engine::Time::Reset();
    engine::Random::Seed(5);
    engine::Scene::SetActive(&scene);
    // The resource root has to be set before this load. A failed assertion leaves SetUp here, with
    // the containers and the player still null.
    catalogue = Catalogue::Main();
    ASSERT_NE(catalogue, nullptr) << Catalogue::mainError();

    blocks = scene.CreateEntity("Blocks");
    liquids = scene.CreateEntity("Liquids");
    auto* current = liquids->AddComponent<LiquidCurrent>();
    // These are bit masks, not plain numbers: 16 here and 512 + 1024 = 1536 below, with no bit in
    // common.
    current->liquid = 1 << 4;
    current->ground = (1 << 9) | (1 << 10);
    engine::Entity* drops = scene.CreateEntity("DroppedItems");
    drops->AddComponent<DroppedItemsManager>()->dropPrefab =
        engine::Resources::Load<engine::EntityTemplate>("Prefabs/DroppedItem");

    player = scene.CreateEntity("Player");
    player->SetLayer(11);
    player->SetPosition({100, 100, 0});
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    auto* box = player->AddComponent<engine::BoxCollider2D>();
    box->size = {0.4f, 0.9f};
    box->friction = 0;
    player->AddComponent<PlayerManager>();
    health = player->AddComponent<HealthManager>();
    // One frame runs with everything in place, so a test starts after the components' first frame.
    Frame();
  }
  void TearDown() override {
    engine::Input::Reset();
    // The scene is a member and outlives TearDown, so the active pointer is cleared before its
    // target is destroyed.
    engine::Scene::SetActive(nullptr);
  }

  void Frame(float dt = kDt) { frames.Frame(&scene, dt); }
  void RunFor(float seconds, float dt = kDt) {
    // A partial step rounds up: RunFor(0.1f) runs two frames of 0.0625 s, and zero seconds runs
    // none.
    for (float t = 0; t < seconds; t += dt) Frame(dt);
  }

  // A block of the catalogue from its template, under "Blocks".
  engine::Entity* Place(const std::string& name, engine::Vector2 at) {
    // The name must belong to a block that has a template. The cast gives null for any other kind
    // of item, and the check records a failure without leaving the function.
    const auto* block = dynamic_cast<const Block*>(catalogue->FindItem(name));
    EXPECT_TRUE(block && block->blockPrefab) << name;
    engine::Entity* e = engine::Instantiate(*block->blockPrefab, {at.x, at.y, 0},
                                            block->blockPrefab->rotation(), blocks, &scene);
    // CountBlocks matches on this name.
    e->SetName(block->name);
    return e;
  }
  // Stone from x0 to x1 at height y.
  void Floor(float x0, float x1, float y) {
    // Both ends are included: 0 to 1 places blocks at 0, 0.5 and 1.
    for (float x = x0; x <= x1; x += 0.5f) Place("Stone", {x, y});
  }
  // A liquid source from its template, as a bucket pours it.
  LiquidManager* Source(const std::string& kind, engine::Vector2 at) {
    const auto* tmpl = engine::Resources::Load<engine::EntityTemplate>("Liquids/" + kind);
    EXPECT_NE(tmpl, nullptr) << kind;
    engine::Entity* e =
        engine::Instantiate(*tmpl, {at.x, at.y, 0}, tmpl->rotation(), liquids, &scene);
    e->SetName(kind);
    auto* cell = e->GetComponent<LiquidManager>();
    // Set before another frame runs, because a cell that is no source and has no inflow drains at
    // its first tick.
    cell->isSource = true;
    return cell;
  }

  // The live cells by position.
  std::map<std::pair<float, float>, LiquidManager*> Cells() {
    // If two live cells share a position, the later child replaces the earlier one.
    std::map<std::pair<float, float>, LiquidManager*> out;
    for (const auto& child : liquids->children())
      if (!child->destroyPending())
        if (auto* cell = child->GetComponent<LiquidManager>())
          out[{child->position().x, child->position().y}] = cell;
    return out;
  }
  LiquidManager* CellAt(float x, float y) {
    auto all = Cells();
    // The match is exact float equality, which suits coordinates in half steps.
    auto it = all.find({x, y});
    return it == all.end() ? nullptr : it->second;
  }
  int CountBlocks(const std::string& name) {
    int n = 0;
    for (const auto& child : blocks->children())
      if (!child->destroyPending() && child->name() == name) ++n;
    return n;
  }
  std::vector<std::string> DroppedNames() {
    std::vector<std::string> out;
    for (const auto& child : DroppedItemsManager::manager->entity()->children())
      if (auto* d = child->GetComponent<DroppedItem>(); d && d->item && !child->destroyPending())
        out.push_back(d->item->name);
    return out;
  }
  // The player standing on the floor whose top is at floorTop.
  void Stand(float x, float floorTop) {
    // Half of the 0.9 tall box is 0.45, so 0.47 starts it 0.02 above the floor instead of
    // overlapping it.
    player->SetPosition({x, floorTop + 0.47f, 0});
    player->GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
  }

  // Owns the entities that the raw pointers below refer to.
  engine::Scene scene{"Brumora"};
  const Catalogue* catalogue = nullptr;
  engine::Entity* blocks = nullptr;
  engine::Entity* liquids = nullptr;
  engine::Entity* player = nullptr;
  HealthManager* health = nullptr;
  engine::FrameRunner frames;
};

}  // namespace liquids_test
