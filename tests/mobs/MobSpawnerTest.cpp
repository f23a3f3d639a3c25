// Where and when pigs and zombies come into the world.

#include <algorithm>
#include <set>
#include <utility>

#include "mobs/MobsFixture.h"

namespace mobs_test {
namespace {

bool Near(engine::Vector3 a, engine::Vector3 b) {
  return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}

TEST_F(MobsTest, APigSpawnsOnGrassWithAFreeCellAboveTorchOrNot) {
  Row("Stone", -3, 3);  // ground, but not grass
  Place("Grass", {0, 0.25f});
  Torch({0.5f, 0.75f});  // pigs do not mind torches
  Place("Grass", {-1, 0.25f});
  Place("Stone", {-1, 0.75f});  // covered
  Place("Grass", {1.5f, 0.25f});
  Water({1.5f, 0.75f});  // under water
  Place("Grass", {-2, 0.25f});
  StandAt(-2, 0.5f);  // under the player

  spawner->SpawnPig();
  ASSERT_EQ(Mobs("Pig").size(), 1u);
  MobManager* pig = Mobs("Pig")[0];
  EXPECT_TRUE(Near(pig->entity()->position(), {0, 0.75f, 0}));
  EXPECT_EQ(pig->GetHealth(), 10);
  EXPECT_EQ(pig->entity()->name(), "Pig");
  EXPECT_TRUE(Mobs("Zombie").empty());

  // The one free grass has a pig on it now: no grass is free, no pig comes.
  spawner->SpawnPig();
  EXPECT_EQ(Mobs("Pig").size(), 1u);
}

TEST_F(MobsTest, ZombiesSpawnAtNightOnFreeGroundAwayFromTorches) {
  Row("Stone", -6, 6);
  Torch({-4, 0.25f});  // keeps zombies off every block within 2.5 units of it
  Water({2, 0.25f});
  StandAt(4, 0);
  spawner->SpawnZombie();  // by day: nothing
  EXPECT_TRUE(Mobs().empty());

  std::set<float> free;
  for (float x = -1; x <= 6; x += 0.5f)
    if (x != 2 && x != 4) free.insert(x);
  SetNight(true);
  for (int night = 0; night < 4; ++night) {
    const size_t before = Mobs().size();
    spawner->SpawnZombie();
    const std::vector<MobManager*> zombies = Mobs("Zombie");
    ASSERT_GE(zombies.size(), before + 1);
    ASSERT_LE(zombies.size(), before + 3);
    for (size_t i = before; i < zombies.size(); ++i) {
      const engine::Vector3 at = zombies[i]->entity()->position();
      EXPECT_EQ(at.y, 0.75f) << "in the cell above the ground block's";
      EXPECT_TRUE(free.count(at.x)) << at.x;
      free.erase(at.x);  // never two in one place
    }
  }
}

TEST_F(MobsTest, AWorldKeepsAtMostTenLivePigsAndTwentyLiveZombiesCountedApart) {
  Row("Grass", -10, 10);
  SetNight(true);
  for (int i = 0; i < MobSpawner::kMaxZombies; ++i) Spawn("Zombie", {100.0f + i, 50});
  for (int i = 0; i < MobSpawner::kMaxPigs - 1; ++i) Spawn("Pig", {200.0f + i, 50});

  spawner->SpawnZombie();
  EXPECT_EQ(Mobs("Zombie").size(), 20u);
  spawner->SpawnPig();  // a night of zombies does not stop pigs
  EXPECT_EQ(Mobs("Pig").size(), 10u);
  spawner->SpawnPig();
  EXPECT_EQ(Mobs("Pig").size(), 10u);

  Mobs("Pig")[0]->RecieveDamage(100);  // a dead pig does not count
  Mobs("Zombie")[0]->RecieveDamage(100);
  spawner->SpawnPig();
  spawner->SpawnZombie();
  EXPECT_EQ(spawner->LiveMobs(spawner->mob_pig), 10);
  EXPECT_EQ(spawner->LiveMobs(spawner->mob_zombie), 20);
}

TEST_F(MobsTest, ABigWorldIsSearchedOverFramesAndOnlyAPlaceStillFreeIsUsed) {
  Place("Grass", {0, 0.25f});
  Row("Stone", -30, 30);
  spawner->probesPerFrame = 2;  // a few blocks a frame

  spawner->SpawnPig();
  EXPECT_TRUE(spawner->searching());
  Frame();
  EXPECT_TRUE(Mobs().empty());
  // The grass, seen first, is covered before the search ends.
  engine::Entity* cover = Place("Stone", {0, 0.75f});
  int frames = 1;
  while (spawner->searching() && frames < 100) Frame(), ++frames;
  EXPECT_GT(frames, 3);
  EXPECT_FALSE(spawner->searching());
  EXPECT_TRUE(Mobs().empty());

  scene.Destroy(cover);
  Frame();
  spawner->SpawnPig();
  while (spawner->searching()) Frame();
  ASSERT_EQ(Mobs("Pig").size(), 1u);
  EXPECT_TRUE(Near(Mobs("Pig")[0]->entity()->position(), {0, 0.75f, 0}));

  spawner->probesPerFrame = 0;  // still a probe a frame: the search ends
  spawner->SpawnPig();
  for (frames = 0; spawner->searching() && frames < 1000;) Frame(), ++frames;
  EXPECT_FALSE(spawner->searching());
}

TEST_F(MobsTest, SpawnTimersKeepOneIntervalEachDrawnFromTheirRanges) {
  Row("Grass", -10, 10);
  SetNight(true);
  std::vector<double> pigs, zombies;
  for (int i = 0; i < 330 * 4; ++i) {
    const size_t p = Mobs("Pig").size(), z = Mobs("Zombie").size();
    Frame(0.25f);
    if (Mobs("Pig").size() > p) pigs.push_back(engine::Time::time - 0.25);
    if (Mobs("Zombie").size() > z) zombies.push_back(engine::Time::time - 0.25);
  }
  ASSERT_GE(pigs.size(), 2u);
  ASSERT_GE(zombies.size(), 2u);
  EXPECT_GE(pigs[0], 120);
  EXPECT_LE(pigs[0], 159);
  EXPECT_EQ(pigs[1] - pigs[0], pigs[0]);
  EXPECT_GE(zombies[0], 100);
  EXPECT_LE(zombies[0], 129);
  EXPECT_EQ(zombies[1] - zombies[0], zombies[0]);
}

}  // namespace
}  // namespace mobs_test
