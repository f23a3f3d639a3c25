// How zombies chase, hop and strike, and how pigs wander.

#include <cmath>

#include "mobs/MobsFixture.h"
#include "platform/physics/Rigidbody2D.h"

namespace mobs_test {
namespace {

TEST_F(MobsTest, AZombieStrikesAPlayerOnAPillarAboveItAtMostOnceInOneAndAHalfSeconds) {
  Row("Stone", -3, 3);
  Place("Stone", {0.5f, 0.25f});
  Place("Stone", {0.5f, 0.75f});
  StandAt(0.5f, 1);
  body->SetBodyType(engine::RigidbodyType2D::kStatic);  // the knock-back leaves it where it is
  SetNight(true);
  MobManager* zombie = Spawn("Zombie", {-0.5f, 1});
  auto* chase = zombie->GetComponent<ZombieMovement>();
  auto* animator = zombie->entity()->GetChild(0)->GetComponent<engine::Animator>();

  double struck = -1;
  while (health->player_health == 20 && engine::Time::time < 3) Frame();
  ASSERT_EQ(health->player_health, 17) << "the damage of a zombie";
  struck = engine::Time::time;
  EXPECT_EQ(chase->chasing_player.get(), player);
  Frame();
  EXPECT_EQ(animator->currentState(), "Attack");
  while (engine::Time::time < struck + 1.45) Frame();
  EXPECT_EQ(health->player_health, 17);
  while (engine::Time::time < struck + 1.55) Frame();
  EXPECT_EQ(health->player_health, 14);

  // A second zombie strikes on its own clock.
  Spawn("Zombie", {1.5f, 1});
  Seconds(1.3f);
  EXPECT_EQ(health->player_health, 11);

  // A dead player is never struck; the zombies stay on the chase.
  health->RecieveDamage(health->player_health);
  ASSERT_TRUE(health->dead);
  const int left = health->player_health;
  Seconds(3);
  EXPECT_EQ(health->player_health, left);
  EXPECT_EQ(chase->chasing_player.get(), player);
}

TEST_F(MobsTest, AZombieStrikesNoOneMoreThanItsNoticeRadiusAboveOrBelow) {
  Row("Stone", -3, 3);
  Row("Stone", -3, 3, 3.5f);  // a floor above the zombie
  StandAt(0, 3.5f);
  SetNight(true);
  MobManager* zombie = Spawn("Zombie", {0, 1});
  auto* chase = zombie->GetComponent<ZombieMovement>();
  Frames(2);
  chase->chasing_player = player;  // on the chase, right below the player
  Seconds(3);
  EXPECT_LT(std::abs(zombie->entity()->position().x - player->position().x), 0.5f);
  EXPECT_EQ(health->player_health, 20);
}

TEST_F(MobsTest, AZombieHopsAOneBlockStepOnceAndStopsAtATwoBlockWallUnlessChasing) {
  Row("Stone", -3, 8);
  Row("Stone", 1, 4, 0.5f);    // a step up at x = 1
  Place("Stone", {4, 0.75f});  // then a wall, two high
  Place("Stone", {4, 1.25f});
  SetNight(true);
  MobManager* zombie = Spawn("Zombie", {0, 1});
  auto* walk = zombie->GetComponent<ZombieMovement>();
  Seconds(0.3f);
  const float ground = zombie->entity()->position().y;
  walk->direction = 1;
  walk->is_walking = true;
  float highest = ground;
  for (int i = 0; i < 400 && walk->is_walking; ++i) {
    Frame();
    highest = std::max(highest, zombie->entity()->position().y);
  }
  EXPECT_NEAR(zombie->entity()->position().y, ground + 0.5f, 0.02f) << "up on the step";
  EXPECT_LT(highest, ground + 0.75f) << "one hop, none in mid-air";
  EXPECT_FALSE(walk->is_walking) << "stopped at the wall";
  EXPECT_LT(zombie->entity()->position().x, 3.75f);

  // Chasing, it keeps walking into the wall, even at a long frame time, and
  // never comes through it.
  StandAt(6, 0);
  walk->chasing_player = player;
  for (int i = 0; i < 10; ++i) Frame(0.5f);
  EXPECT_TRUE(walk->is_walking);
  EXPECT_LT(zombie->entity()->position().x, 3.75f);
}

TEST_F(MobsTest, APigStopsAtAnObstacleOnEitherSideAndNeverJumps) {
  Row("Grass", -4, 4);
  Place("Stone", {1.5f, 0.25f});
  Place("Stone", {-1.5f, 0.25f});
  MobManager* pig = Spawn("Pig", {0, 0.5f});
  auto* walk = pig->GetComponent<PigMovement>();
  Seconds(0.3f);
  const float ground = pig->entity()->position().y;
  for (int direction : {1, -1}) {
    walk->RepeatWalking();
    walk->direction = direction;  // the probe in front turns with the model
    float highest = ground;
    for (int i = 0; i < 200; ++i) {
      Frame();
      highest = std::max(highest, pig->entity()->position().y);
    }
    EXPECT_FALSE(walk->is_moving) << direction;
    EXPECT_LT(std::abs(pig->entity()->position().x), 1.25f) << direction;
    EXPECT_LT(highest, ground + 0.01f) << direction;
    EXPECT_EQ(walk->tr_pig_model->localScale().x, float(direction)) << "facing the way it walked";
    Seconds(4);  // the walk's own stop passes
  }
}

}  // namespace
}  // namespace mobs_test
