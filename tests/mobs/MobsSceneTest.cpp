/*
 * Loads the shipped game scene and checks how its mob spawner is wired, without running a frame.
 * Layers are read from the templates themselves and tested against the spawner's masks, so moving
 * a template to another layer shows up here. The containers are then compared with those of the
 * world loader and saver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Mob.h"
#include "mobs/MobSpawner.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "world/LoadWorld.h"
#include "world/SaveWorld.h"

namespace {

using namespace engine;

int LayerOf(const std::string& path) {
  // EXPECT, not ASSERT: a fatal assertion returns nothing and so cannot stand in a function that
  // returns an int.
  const auto* t = Resources::Load<EntityTemplate>(path);
  EXPECT_NE(t, nullptr) << path;
  return t ? t->root().layer : -1;
}

// The game scene's spawner, as shipped: what blocks a spawn point is every
// layer that something solid, wet or alive stands on, and torches are seen.
TEST(MobsGameSceneTest, TheSpawnerSeesEveryThingThatTakesUpAPlaceAndTheTorches) {
  // LayerOf loads its templates through Resources, so the root must be set first.
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  Time::Reset();
  std::string error;
  std::unique_ptr<Scene> scene = LoadScene("Brumora", error);
  ASSERT_NE(scene, nullptr) << error;
  Scene::SetActive(scene.get());
  Entity* holder = scene->Find("MobSpawner");
  MobSpawner* spawner = holder ? holder->GetComponent<MobSpawner>() : nullptr;
  ASSERT_NE(spawner, nullptr);

  // A layer number picks one bit of the mask: layer 10, say, is 1 << 10, or 1024.
  for (const char* thing :
       {"Prefabs/Grass", "Prefabs/Stone", "Prefabs/Leaves", "Liquids/Water", "Liquids/Lava",
        "Prefabs/Player", "Prefabs/Pig", "Prefabs/Zombie", "Prefabs/Torches/TorchUp"})
    EXPECT_TRUE(spawner->NoSpawnLayer & (1 << LayerOf(thing))) << thing;
  EXPECT_TRUE(spawner->softBlockLayer & (1 << LayerOf("Prefabs/Torches/TorchUp")));
  EXPECT_EQ(LayerOf("Prefabs/Stone"), MobSpawner::ground_layer);
  ASSERT_TRUE(spawner->mob_pig && spawner->mob_zombie);
  EXPECT_EQ(spawner->mob_pig->mob_name, "Pig");
  EXPECT_EQ(spawner->mob_zombie->mob_name, "Zombie");
  // The loader, the saver and the spawner share one mobs container.
  Entity* world = scene->Find("World");
  EXPECT_EQ(spawner->tr_mobs.get(), world->GetComponent<LoadWorld>()->tr_mobs.get());
  EXPECT_EQ(spawner->tr_mobs.get(), world->GetComponent<SaveWorld>()->tr_mobs.get());
  EXPECT_EQ(spawner->tr_blocks.get(), world->GetComponent<LoadWorld>()->tr_blocks.get());
  // The active scene is a plain pointer, cleared before the unique_ptr destroys the scene at the
  // end of the test.
  Scene::SetActive(nullptr);
}

}  // namespace
