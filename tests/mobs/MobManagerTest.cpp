#include <gtest/gtest.h>

#include "mobs/MobManager.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

// Counts deaths, as a pig or zombie would run its own.
class CountingMob : public MobManager {
 public:
  int deaths = 0;
  void MobDied() override { ++deaths; }
};

TEST(MobManagerTest, HitsAndHealthRunTheDeathOnceAtZeroOrBelow) {
  engine::Scene scene("Mobs");
  auto* mob = scene.CreateEntity("Pig")->AddComponent<CountingMob>();
  mob->SetHealth(10);
  EXPECT_EQ(mob->deaths, 0);
  mob->RecieveDamage(4);
  EXPECT_EQ(mob->GetHealth(), 6);
  EXPECT_EQ(mob->deaths, 0);
  mob->RecieveDamage(6);  // exactly 0 is dead
  EXPECT_EQ(mob->GetHealth(), 0);
  EXPECT_EQ(mob->deaths, 1);
  EXPECT_TRUE(mob->isDead());
  // Lying dead it is past all damage: the death (and its drop) never runs again.
  mob->RecieveDamage(2);
  mob->SetHealth(-1);
  EXPECT_EQ(mob->deaths, 1);
  EXPECT_EQ(mob->GetHealth(), 0);

  auto* stored = scene.CreateEntity("Pig")->AddComponent<CountingMob>();
  stored->SetHealth(0);  // stored with no health: dies at once
  EXPECT_EQ(stored->deaths, 1);
}

TEST(MobManagerTest, BelowTheWorldAMobLosesFiveHealthASecond) {
  engine::Time::Reset();
  engine::Scene scene("Mobs");
  engine::Entity* e = scene.CreateEntity("Zombie");
  auto* mob = e->AddComponent<CountingMob>();
  mob->SetHealth(20);
  e->SetPosition({0, -19.5f, 0});
  engine::FrameRunner frames;
  auto second = [&] {
    for (int i = 0; i < 8; ++i) frames.Frame(&scene, 0.125f);
  };
  second();
  EXPECT_EQ(mob->GetHealth(), 20);  // above -20: nothing
  e->SetPosition({0, -20.5f, 0});
  second();
  EXPECT_EQ(mob->GetHealth(), 15);
  second();
  second();
  second();
  EXPECT_EQ(mob->GetHealth(), 0);
  EXPECT_EQ(mob->deaths, 1);
}

}  // namespace
