/*
 * Runs rigid bodies through the physics step and checks how they move, rest, sleep and report
 * contacts. Tests build entities with the fixture's helpers or from JSON templates, advance with
 * Steps, then read positions back from the entities, which follow their bodies. ContactLog,
 * attached to an entity, records the callbacks it gets, so both the number and the order of events
 * can be compared as one string. Queries run alongside to show that colliders are found where
 * bodies have moved. Destroyed entities go at EndFrame, so tests call it before stepping on.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Resources.h"

#include <box2d/box2d.h>

using namespace engine;

namespace {

// Writes down every contact event it hears.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  // Copies of the enter events, kept so that normals, velocities and points can be checked after
  // the steps are over.
  std::vector<Collision2D> enters;
  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("enter " + c.entity->name());
    enters.push_back(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override {
    events.push_back("exit " + c.entity->name());
  }
  // Trigger callbacks pass the other collider, so the name logged is that of the entity carrying
  // it. The collision callbacks above log c.entity instead, which for a collider on a child is the
  // body's entity: "crate" there, "hull" here.
  void OnTriggerEnter2D(Collider2D* other) override {
    events.push_back("trigger " + other->entity()->name());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    events.push_back("untrigger " + other->entity()->name());
  }
};

std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += (out.empty() ? "" : "; ") + s;
  return out;
}

}  // namespace

TEST_F(PhysicsTest, TemplateBodyFallsRestsOnBlocksAndFallsAgainWhenTheyGo) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() /
                    ("brumora-physics-templates-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Prefabs");
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // Load reads it.
  std::ofstream(root / "Prefabs" / "Crate.json") << R"({"name": "Crate", "components": [
    {"type": "Rigidbody2D", "bodyType": 0, "mass": 2, "gravityScale": 1, "fixedRotation": true,
     "linearDrag": 0},
    {"type": "BoxCollider2D", "size": [0.5, 0.5], "offset": [0, 0], "isTrigger": false}]})";
  std::ofstream(root / "Prefabs" / "Wedge.json") << R"({"name": "Wedge", "layer": 9,
    "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]],
                    "offset": [5, 0], "isTrigger": true}]})";
  Resources::SetRoot(root.string());
  const EntityTemplate* tmpl = Resources::Load<EntityTemplate>("Prefabs/Crate");
  ASSERT_NE(tmpl, nullptr);
  ASSERT_NE(Resources::Load<EntityTemplate>("Prefabs/Wedge"), nullptr);
  Instantiate(*Resources::Load<EntityTemplate>("Prefabs/Wedge"), Vector3(), Vector3(), nullptr,
              scene.get());
  // With its offset the wedge has corners (5, 0), (6, 0) and (5, 1). From its right angle, 0.2 +
  // 0.2 is under 1 and so inside, while 0.8 + 0.8 is over 1 and so outside.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({5.2f, 0.2f}, 1 << 9)), "Wedge");
  EXPECT_EQ(Physics2D::OverlapPoint({5.8f, 0.8f}), nullptr);  // beyond the slope

  // Blocks half a unit wide at half-unit spacing form an unbroken floor from -0.75 to 0.75 with
  // its top at 0.25. A crate of the same size rests with its centre at 0.25 + 0.25 = 0.5.
  Entity* ground[3] = {Block("g0", {-0.5f, 0}), Block("g1", {0, 0}), Block("g2", {0.5f, 0})};
  Entity* crate = Instantiate(*tmpl, Vector3(0, 3, 0), Vector3(), nullptr, scene.get());
  auto* rb = crate->GetComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);

  Steps(20);
  EXPECT_LT(crate->position().y, 2.9f);  // the entity follows its falling body
  EXPECT_LT(rb->velocity().y, -1.0f);
  // Long enough to land, settle and fall asleep; the queries below then show that a sleeping body
  // is still found.
  Steps(150);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);  // on top of the blocks
  EXPECT_NEAR(crate->position().x, 0, 1e-4);
  EXPECT_TRUE(rb->IsSleeping());
  auto* box = crate->GetComponent<BoxCollider2D>();
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0.6f})), "Crate");  // found where it fell
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2.9f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0.6f}, 0.1f), box);

  rb->AddImpulse({0, 4});  // mass 2: +2 units/s, and it wakes
  EXPECT_FALSE(rb->IsSleeping());
  EXPECT_NEAR(rb->velocity().y, 2, 1e-4);
  Steps(100);
  EXPECT_TRUE(rb->IsSleeping());

  // Destroy only marks the blocks, and they leave at the frame's end. Without EndFrame the crate
  // would still have its floor during the next steps.
  for (Entity* g : ground) scene->Destroy(g);
  EndFrame();
  Steps(25);  // nothing holds it up any more: a sleeping body must notice
  EXPECT_LT(crate->position().y, 0);
}

TEST_F(PhysicsTest, BodyTypeChangesAtRunTime) {
  Entity* crate = Crate("crate", {0, 5}, 2);
  auto* rb = crate->GetComponent<Rigidbody2D>();
  Steps(10);
  EXPECT_LT(crate->position().y, 5);

  rb->SetBodyType(RigidbodyType2D::kKinematic);  // no gravity, no pushes
  rb->SetVelocity({1, 0});
  // Taken before the impulse, so any effect of the impulse or of gravity would show as a change in
  // height.
  const float y = crate->position().y;
  rb->AddImpulse({0, 10});
  // One unit per second over 50 steps covers one unit, so a step lasts 0.02 seconds.
  Steps(50);
  EXPECT_NEAR(crate->position().x, 1, 1e-3);
  EXPECT_NEAR(crate->position().y, y, 1e-5);

  rb->SetBodyType(RigidbodyType2D::kStatic);
  // Turning static drops the velocity, so the speed of 1 from the kinematic phase doesn't come
  // back when the body is dynamic again.
  EXPECT_EQ(rb->velocity(), Vector2(0, 0));
  Steps(10);
  EXPECT_NEAR(crate->position().x, 1, 1e-3);
  EXPECT_NEAR(crate->position().y, y, 1e-5);

  rb->SetBodyType(RigidbodyType2D::kDynamic);  // mass 2 again
  // The mass survived both changes: an impulse of 4 on mass 2 gives a speed of 2, starting from
  // rest.
  rb->AddImpulse({0, 4});
  EXPECT_NEAR(rb->velocity().y, 2, 1e-4);
  Steps(1);
  EXPECT_GT(crate->position().y, y);
}

TEST_F(PhysicsTest, ContactsReachBothEntitiesOnceAndEndWhenApart) {
  Entity* ground = scene->CreateEntity("ground");
  ground->SetLayer(9);
  ground->AddComponent<BoxCollider2D>()->SetSize({4, 0.5f});
  auto* groundLog = ground->AddComponent<ContactLog>();

  // The crate's collider sits on a child: both the child and the body hear.
  Entity* crate = scene->CreateEntity("crate");
  crate->SetPosition({0, 1});
  crate->AddComponent<Rigidbody2D>()->SetFixedRotation(true);
  auto* crateLog = crate->AddComponent<ContactLog>();
  // Without a collider of its own, the crate's body takes its shape from this child, which sits at
  // the crate's origin.
  Entity* hull = scene->CreateEntity("hull", crate);
  hull->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  auto* hullLog = hull->AddComponent<ContactLog>();

  Steps(60);
  EXPECT_EQ(Joined(groundLog->events), "enter crate");
  EXPECT_EQ(Joined(crateLog->events), "enter ground");
  EXPECT_EQ(Joined(hullLog->events), "enter ground");
  ASSERT_EQ(groundLog->enters.size(), 1u);
  const Collision2D& onGround = groundLog->enters[0];
  // The event names the touching collider, on the child, separately from the body it belongs to,
  // on the parent. The ground has no Rigidbody2D, hence the null on its side.
  EXPECT_EQ(onGround.collider, hull->GetComponent<BoxCollider2D>());
  EXPECT_EQ(onGround.rigidbody, crate->GetComponent<Rigidbody2D>());
  EXPECT_EQ(onGround.otherRigidbody, nullptr);
  EXPECT_NEAR(onGround.normal.y, -1, 1e-4);  // from the crate above towards the ground
  // Relative velocity is the other side's minus the receiver's own: the ground sees the crate
  // coming down, and the crate sees the ground coming up. The normal flips between the two in the
  // same way.
  EXPECT_LT(onGround.relativeVelocity.y, -1);
  // The ground is 0.5 high around y 0, so its upper face, where they meet, is at 0.25.
  EXPECT_NEAR(onGround.point.y, 0.25f, 0.02f);
  const Collision2D& onCrate = crateLog->enters[0];
  EXPECT_EQ(onCrate.entity, ground);
  EXPECT_NEAR(onCrate.normal.y, 1, 1e-4);
  EXPECT_GT(onCrate.relativeVelocity.y, 1);

  // Walking along the ground by moving the entity keeps the one contact.
  for (int i = 0; i < 10; ++i) {
    // Setting the position by hand must not rebuild the contact, or the log would fill with exit
    // and enter pairs.
    crate->SetPosition(crate->position() + Vector3(0.1f, 0, 0));
    Steps(1);
  }
  EXPECT_EQ(groundLog->events.size(), 1u);
  EXPECT_NEAR(crate->position().x, 1, 1e-3);

  crate->SetPosition({1, 3});  // lifted off, and found there at once
  // Queries see the new position before a step has run, whereas the exit events below arrive with
  // the step.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 3})), "hull");
  Steps(1);
  EXPECT_EQ(Joined(groundLog->events), "enter crate; exit crate");
  EXPECT_EQ(Joined(hullLog->events), "enter ground; exit ground");

  Entity* water = Block("water", {5, 0.5f}, 4);
  water->GetComponent<BoxCollider2D>()->SetTrigger(true);
  auto* waterLog = water->AddComponent<ContactLog>();
  // The ground ends at x 2, so here the crate overlaps the water and nothing else; a single step
  // keeps it from falling out again.
  crate->SetPosition({5, 0.5f});
  Steps(1);
  EXPECT_EQ(Joined(waterLog->events), "trigger hull");
  EXPECT_EQ(crateLog->events.back(), "trigger water");
  crate->SetPosition({5, 3});
  Steps(1);
  EXPECT_EQ(Joined(waterLog->events), "trigger hull; untrigger hull");
}

TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
  Block("ground", {0, 0}, 9);
  Entity* crate = Crate("crate", {0, 1});
  crate->SetLayer(13);
  physics->IgnoreLayerCollision(13, 9);
  // A pair counts the same in either order.
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(9, 13));
  Steps(50);
  EXPECT_LT(crate->position().y, -0.5f);

  physics->IgnoreLayerCollision(13, 9, false);
  crate->SetPosition({0, 1});
  Steps(100);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  crate->SetLayer(12);  // a new layer is judged again
  // The crate is resting on the ground when the rule changes, so a contact that already exists has
  // to give way too.
  physics->IgnoreLayerCollision(12, 9);
  Steps(30);
  EXPECT_LT(crate->position().y, 0);
}

TEST_F(PhysicsTest, ABlockPutWhereAnotherBrokeMakesAFreshContact) {
  Entity* crate = Crate("crate", {0, 0.75f});
  auto* log = crate->AddComponent<ContactLog>();
  for (int round = 0; round < 3; ++round) {
    // The block's centre goes 0.75 below the crate's. Less the two half heights of 0.25, that
    // leaves a gap of 0.25 to fall through in each round.
    Entity* block = Block("block " + std::to_string(round), {0, crate->position().y - 0.75f});
    Steps(30);
    scene->Destroy(block);
    EndFrame();
  }
  // Removing a block at the frame's end sends no exit event, and each new block still counts as a
  // new contact.
  EXPECT_EQ(Joined(log->events), "enter block 0; enter block 1; enter block 2");
}

TEST_F(PhysicsTest, BlocksStaySolidUnderBodiesThatWalkFarOrFallFast) {
  // 201 blocks, unbroken from x 0 to 100. The walk of 400 moves of 0.2 covers 80 units and so
  // stays on the floor.
  for (int i = 0; i <= 200; ++i) Block("floor", {i * 0.5f, 0});
  Entity* crate = Crate("crate", {0, 0.5f});
  auto* rb = crate->GetComponent<Rigidbody2D>();
  for (int i = 0; i < 400; ++i) {
    crate->SetPosition(crate->position() + Vector3(0.2f, 0, 0));
    Steps(1);
    ASSERT_GT(crate->position().y, 0.45f) << "fell through at x " << crate->position().x;
  }
  crate->SetPosition({90, 30});
  // At 20 units per second a step already covers 0.4, close to the block height of 0.5, and
  // gravity adds more on the way down.
  rb->SetVelocity({0, -20});
  Steps(200);
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);

  // Only blocks near a body are in Box2D's world; the query index has them all.
  int fixtures = 0;
  for (b2Body* b = physics->world()->GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
  EXPECT_LT(fixtures, 40);
  // The block at x 10 is far from the crate at 90 and must still be found, exactly once.
  EXPECT_EQ(Physics2D::OverlapPointAll({10, 0}, 1 << 9).size(), 1u);
}

TEST_F(PhysicsTest, ATurningBodyTurnsItsEntityAndQueriesFollowTheTurn) {
  Entity* ground = scene->CreateEntity("ground");
  ground->AddComponent<BoxCollider2D>()->SetSize({10, 0.5f});
  Entity* crate = scene->CreateEntity("crate");
  crate->SetPosition({0, 2});
  crate->SetEulerAngles({0, 0, 30});
  crate->AddComponent<Rigidbody2D>();
  crate->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
  Steps(250);  // lands on a corner and tips over flat
  // Lying flat may mean either long side down, so the angle is taken modulo 180, and values just
  // below 180 count as flat too.
  const float turn = std::fmod(std::abs(crate->eulerAngles().z), 180.0f);
  EXPECT_TRUE(turn < 0.5f || turn > 179.5f) << crate->eulerAngles().z;
  EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
  // Lying flat, 1 wide and 0.5 high: found beside its centre, not above it.
  const Vector2 c = crate->position().xy();
  // Half the width is 0.5, so 0.45 to the side is inside; half the height is 0.25, so 0.4 above is
  // outside.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll(c + Vector2(0.45f, 0))), "crate");
  EXPECT_EQ(Physics2D::OverlapPoint(c + Vector2(0, 0.4f)), nullptr);
}
