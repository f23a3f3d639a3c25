// A mob's life: daylight, the void, a hit, and its death.

#include <string>

#include "mobs/MobsFixture.h"
#include "mobs/PigManager.h"
#include "mobs/ZombieManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace mobs_test {
namespace {

// Two samples fix the burn rate: 60 frames in daylight take 3 health, 20 to 17, and the next three
// seconds take 9 more, 17 to 8.
TEST_F(MobsTest, AZombieInDaylightLosesThreeASecondAndHopsButNotAtNight) {
  Row("Stone", -3, 3);
  SetNight(true);
  MobManager* zombie = Spawn("Zombie", {0, 1});
  Seconds(2.5f);
  EXPECT_EQ(zombie->GetHealth(), 20);
  // Read only after 2.5 s, once the zombie has dropped from y 1 onto the blocks, so the fall
  // cannot count as a hop.
  const float ground = zombie->entity()->position().y;

  SetNight(false);
  float highest = ground;
  // The peak is sampled every frame because a hop may be over, and the zombie back on the ground,
  // when the loop ends.
  for (int i = 0; i < 60; ++i) {
    Frame();
    highest = std::max(highest, zombie->entity()->position().y);
  }
  EXPECT_EQ(zombie->GetHealth(), 17);
  EXPECT_GT(highest, ground + 0.02f) << "it hops as it burns";
  Seconds(3);
  EXPECT_EQ(zombie->GetHealth(), 8);
}

struct DeathCase {
  const char* kind;
  float settle;  // the dead body moves by this
  int maxDrop;
  const char* drop;
};
// GoogleTest finds this overload by name lookup and prints the kind in failure messages, rather
// than the raw bytes of the struct.
void PrintTo(const DeathCase& c, std::ostream* os) {
  *os << c.kind;
}

class MobDeathTest : public MobsTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(MobDeathTest, DeathRunsOnceInOrderAndTheBodyGoesAfterOneAndAHalfSeconds) {
  const DeathCase c = GetParam();
  Row("Stone", -10, 10);
  // The kind is a char pointer, so it is wrapped in std::string: a bare == would compare addresses
  // and not text.
  MobManager* mob = Spawn(c.kind, {0, c.kind == std::string("Pig") ? 0.5f : 1.0f});
  Seconds(0.5f);
  engine::Entity* e = mob->entity();
  const float y = e->position().y;
  auto* animator = e->GetChild(0)->GetComponent<engine::Animator>();

  // 100 is more than either kind's health. The checks up to the next Frame() run with no time
  // passing, so the death must do all this inside the call itself.
  mob->RecieveDamage(100);
  EXPECT_TRUE(mob->isDead());
  EXPECT_EQ(e->layer(), MobManager::kDeadLayer);
  EXPECT_EQ(e->GetComponent<engine::Rigidbody2D>()->bodyType, engine::RigidbodyType2D::kStatic);
  EXPECT_TRUE(e->GetComponent<engine::Collider2D>()->isTrigger);
  // The shift is signed and counts from the resting height taken after half a second, so a kind
  // that sinks needs a negative settle.
  EXPECT_NEAR(e->position().y, y + c.settle, 1e-4f);
  if (auto* pig = e->GetComponent<PigMovement>()) {
    EXPECT_TRUE(pig->is_dead);
  }
  if (auto* zombie = e->GetComponent<ZombieMovement>()) {
    EXPECT_TRUE(zombie->is_dead);
    zombie->ForceMoving();  // its wander timer runs on, but the body stays as it fell
    EXPECT_FALSE(zombie->is_walking);
  }
  Frame();
  EXPECT_EQ(animator->currentState(), c.kind == std::string("Pig") ? "Dead" : "Death_Zombie");

  // Lying dead in daylight and in the void it takes no more damage: no second drop.
  const size_t drops = Drops().size();
  // Both sources of damage are on at once: daylight, and y -25, which is under the -20 line where
  // mobs start to lose health.
  SetNight(false);
  e->SetPosition({0, -25, 0});
  // One frame and 1.3 s fall short of the 1.5 s limit, so the body must still be there; the 0.3 s
  // after that carry it past the limit.
  Seconds(1.3f);
  EXPECT_EQ(Drops().size(), drops);
  EXPECT_FALSE(e->destroyPending());
  Seconds(0.3f);
  EXPECT_TRUE(Mobs(c.kind).empty()) << "removed 1.5 s after its death";
}

TEST_P(MobDeathTest, ADeathDropsNoneToSomeOfItsItemAndNeverAnEmptyOne) {
  const DeathCase c = GetParam();
  constexpr int kKills = 12;
  int dropped = 0;
  // Every kill is made before the drops are read and no frame runs in between, so the list shows
  // just what the deaths left.
  for (int i = 0; i < kKills; ++i) Spawn(c.kind, {i * 2.0f, 5})->RecieveDamage(100);
  const std::vector<DroppedItem*> drops = Drops();
  for (DroppedItem* d : drops) {
    EXPECT_EQ(d->item->name, c.drop);
    EXPECT_GE(d->amount, 1);
    EXPECT_LE(d->amount, c.maxDrop);
    dropped += d->amount;
  }
  // Fewer drops than the 12 kills means at least one death left nothing, while a positive sum
  // means at least one left something.
  EXPECT_LT(drops.size(), size_t(kKills)) << "some deaths drop nothing, and leave nothing";
  EXPECT_GT(dropped, 0);
}

// The lambda names each case after its kind, so a kind may appear once only and must be letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MobDeathTest,
    ::testing::Values(DeathCase{"Pig", PigManager::kDeathRise, 2, "Raw Porkchop"},
                      DeathCase{"Zombie", ZombieManager::kDeathDrop, 1, "Rotten Flesh"}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(MobsTest, AMobMadeWithNoHealthStaysDeadThroughItsFirstFrames) {
  Row("Stone", -3, 3);
  SetNight(true);
  StandAt(0.3f, 0);
  // Spawn takes the template's health only for a negative argument, so this 0 reaches Create as a
  // real health of none.
  MobManager* zombie = Spawn("Zombie", {0, 1}, 0);
  MobManager* pig = Spawn("Pig", {-1, 0.5f}, 0);
  Seconds(1.2f);
  EXPECT_TRUE(zombie->GetComponent<ZombieMovement>()->is_dead);
  EXPECT_TRUE(pig->GetComponent<PigMovement>()->is_dead);
  EXPECT_EQ(health->player_health, 20) << "a dead zombie never strikes";
  EXPECT_EQ(zombie->entity()->position().x, 0) << "nor walks";
  Seconds(0.5f);
  EXPECT_TRUE(Mobs().empty());
}

TEST_F(MobsTest, AHitPigFlashesAndWalksForFourSeconds) {
  Row("Grass", -10, 10);
  MobManager* pig = Spawn("Pig", {0, 0.5f});
  auto* walk = pig->GetComponent<PigMovement>();
  auto* skin = pig->entity()->GetComponentInChildren<engine::SpriteRenderer>();
  // Half a second of standing still comes first, so that the walk checked below can only come from
  // the hit.
  Seconds(0.5f);
  EXPECT_FALSE(walk->is_moving);

  pig->RecieveDamage(2);
  EXPECT_EQ(pig->GetHealth(), 8);
  EXPECT_TRUE(walk->is_moving);
  EXPECT_LT(skin->color.g, 0.5f) << "a red flash";
  Seconds(0.4f);
  EXPECT_EQ(skin->color, engine::Color{});
  const float x = pig->entity()->position().x;
  // With the 0.4 s above this makes 3.9 s since the hit, still walking; 0.2 s more makes 4.1 s,
  // and the walk has ended.
  Seconds(3.5f);
  EXPECT_TRUE(walk->is_moving);
  // The distance is absolute because the pig may walk off to either side.
  EXPECT_GT(std::abs(pig->entity()->position().x - x), 2.5f);
  Seconds(0.2f);
  EXPECT_FALSE(walk->is_moving);
}

}  // namespace
}  // namespace mobs_test
