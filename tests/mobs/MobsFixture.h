#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/Mob.h"
#include "inventory/DroppedItem.h"
#include "mobs/MobManager.h"
#include "mobs/MobSpawner.h"
#include "mobs/PigMovement.h"
#include "mobs/ZombieMovement.h"
#include "player/PlayerFixture.h"
#include "simulation/DayCycle.h"

namespace mobs_test {

// The player's test world (the real player, its interface, dropped items)
// with the game's block, torch, water and mob templates under the containers
// the spawner and the saver walk, a day clock and a spawner set as the game
// scene sets it.
class MobsTest : public player_test::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    blocks = scene.CreateEntity("Blocks");
    liquids = scene.CreateEntity("Liquids");
    mobs = scene.CreateEntity("Mobs");
    clock = scene.CreateEntity("Directional Light")->AddComponent<DayCycle>();
    spawner = scene.CreateEntity("MobSpawner")->AddComponent<MobSpawner>();
    spawner->NoSpawnLayer = (1 << 4) | (1 << 9) | (1 << 10) | (1 << 11) | (1 << 13);
    spawner->softBlockLayer = 1 << 10;
    spawner->tr_mobs = mobs;
    spawner->tr_blocks = blocks;
    spawner->mob_pig = Catalogue::Main()->FindMob("Pig");
    spawner->mob_zombie = Catalogue::Main()->FindMob("Zombie");
    ASSERT_TRUE(spawner->mob_pig && spawner->mob_zombie);
    player->SetPosition({-40, 50, 0});  // out of the way unless a test brings it in
  }

  // A block of the game from its template, under the blocks.
  engine::Entity* Place(const std::string& name, engine::Vector2 at) {
    const auto* block = dynamic_cast<const ::Block*>(Catalogue::Main()->FindItem(name));
    EXPECT_TRUE(block && block->blockPrefab) << name;
    engine::Entity* e =
        engine::Instantiate(*block->blockPrefab, {at.x, at.y, 0}, {}, blocks, &scene);
    e->SetName(name);
    return e;
  }
  // A row of blocks whose tops are at y = top.
  void Row(const std::string& name, float x0, float x1, float top = 0) {
    for (float x = x0; x <= x1 + 1e-3f; x += 0.5f) Place(name, {x, top - 0.25f});
  }
  engine::Entity* Torch(engine::Vector2 at) {
    return engine::Instantiate(*Load("Prefabs/Torches/TorchUp"), {at.x, at.y, 0}, {}, blocks,
                               &scene);
  }
  engine::Entity* Water(engine::Vector2 at) {
    return engine::Instantiate(*Load("Liquids/Water"), {at.x, at.y, 0}, {}, liquids, &scene);
  }
  MobManager* Spawn(const std::string& kind, engine::Vector2 at, int health = -1) {
    const Mob* mob = Catalogue::Main()->FindMob(kind);
    return MobManager::Create(*mob, {at.x, at.y, 0}, mobs, health < 0 ? mob->healths : health);
  }
  void SetNight(bool night) { clock->Day = !night; }

  std::vector<MobManager*> Mobs(const std::string& kind = "") const {
    std::vector<MobManager*> out;
    for (const auto& child : mobs->children())
      if (auto* m = child->GetComponent<MobManager>())
        if (kind.empty() || child->name() == kind) out.push_back(m);
    return out;
  }
  std::vector<DroppedItem*> Drops() const {
    std::vector<DroppedItem*> out;
    for (const auto& child : DroppedItemsManager::manager->entity()->children())
      if (auto* d = child->GetComponent<DroppedItem>()) out.push_back(d);
    return out;
  }

  engine::Entity* blocks = nullptr;
  engine::Entity* liquids = nullptr;
  engine::Entity* mobs = nullptr;
  DayCycle* clock = nullptr;
  MobSpawner* spawner = nullptr;
};

}  // namespace mobs_test
