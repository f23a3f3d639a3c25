/*
 * Checks which colliders the point and circle queries return, and in what order. Tests place
 * shapes, query straight away without stepping the physics, and compare the found names as a
 * comma-separated list, oldest first. Between queries they switch colliders off, change layers,
 * destroy entities or move parents, to show that the results keep up with the scene.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, PointQueriesFollowMasksAndListOldestFirst) {
  // Made out of spatial order: the result order is the order of making.
  Block("right", {0.5f, 0});
  Block("left", {0, 0});
  // Its circle covers the query points near the origin, so its absence from a result is due to the
  // mask.
  Entity* dead = scene->CreateEntity("dead mob");
  dead->SetLayer(2);
  dead->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
  Entity* water = Block("water", {0, 0}, 4);
  water->GetComponent<BoxCollider2D>()->SetTrigger(true);

  struct Case {
    Vector2 point;
    int mask;
    const char* expected;
  };
  // "left" and "water" span -0.25 to 0.25 and "right" spans 0.25 to 0.75. An edge belongs to its
  // shape, so x 0.25 finds them together, while 0.76 lies 0.01 past the last one.
  const Case cases[] = {
      {{0.25f, 0}, Physics2D::kDefaultMask, "right,left,water"},      // an edge: in all three
      {{0.25f, 0.25f}, Physics2D::kDefaultMask, "right,left,water"},  // a shared corner
      {{0.1f, 0}, Physics2D::kDefaultMask, "left,water"},  // layer 2 left out, trigger in
      {{0.1f, 0}, 1 << 2, "dead mob"},
      {{0.1f, 0}, Physics2D::kAllLayers, "left,dead mob,water"},
      {{0.1f, 0}, 1 << 9, "left"},
      {{0.76f, 0}, Physics2D::kDefaultMask, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " mask " << c.mask);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.point, c.mask)), c.expected);
    // The single query must return the head of the full list. Without a comma, find gives npos and
    // substr takes the whole string; an empty list goes with a null result.
    const std::string all = c.expected;
    Collider2D* first = Physics2D::OverlapPoint(c.point, c.mask);
    EXPECT_EQ(first ? first->entity()->name() : "", all.substr(0, all.find(',')));
  }
}

TEST_F(PhysicsTest, CircleQueriesCountTouchingButNotNearMisses) {
  Block("block", {0, 0});  // spans -0.25..0.25
  Entity* ball = scene->CreateEntity("ball");
  ball->SetPosition({2, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);  // spans 1.5..2.5

  struct Case {
    Vector2 centre;
    float radius;
    const char* expected;
  };
  // The block ends at 0.25 and the ball begins at 1.5. These values are exact in binary, so "just
  // touching" is tested without rounding: 0.75 - 0.5 = 0.25 and 1.0 + 0.5 = 1.5.
  const Case cases[] = {
      {{0.75f, 0}, 0.5f, "block"},  // touches the block's right edge
      {{0.75f, 0}, 0.49f, ""},      // 0.01 short: no skin around the block
      {{1.0f, 0}, 0.5f, "ball"},    // touches the ball
      {{1.0f, 0}, 0.75f, "block,ball"},
      {{0.75f, 0.75f}, 0.71f, "block"},  // corner at distance 0.7071
      {{0.75f, 0.75f}, 0.70f, ""},
      {{0, 0}, 0, "block"},  // radius 0 is a point
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.centre.x << "," << c.centre.y << " r " << c.radius);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.centre, c.radius)), c.expected);
  }
  // Both are in reach, and the one made first wins.
  EXPECT_EQ(Physics2D::OverlapCircle({1.0f, 0}, 0.75f)->entity()->name(), "block");
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOfActiveEntitiesAreFound) {
  Entity* container = scene->CreateEntity("Blocks");
  Entity* a = Block("a", {0, 0}, 9, container);
  Entity* b = Block("b", {0, 0});
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "a,b");

  // Two ways to disappear: "b" by its own collider being disabled, "a" through its inactive
  // parent.
  b->GetComponent<BoxCollider2D>()->SetEnabled(false);
  container->SetActive(false);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "");
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr);

  container->SetActive(true);
  b->GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "a,b");

  a->SetLayer(2);  // a dying mob leaves the default queries at once
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "b");
}

TEST_F(PhysicsTest, DestroyedBlockStaysInQueriesUntilTheFrameEnds) {
  Entity* a = Block("a", {0, 0});
  Block("b", {0.5f, 0});
  // Destroy is put off to the end of the frame, so code running later in the same frame still
  // finds the block.
  scene->Destroy(a);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "a");
  EndFrame();
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), "");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0})), "b");
}

TEST_F(PhysicsTest, MovingBlocksMovesTheirColliders) {
  Entity* container = scene->CreateEntity("Blocks");
  Entity* a = Block("a", {0, 0}, 9, container);
  a->SetPosition({20, 20});  // far away: another region of the level
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({20.2f, 20.2f})), "a");

  // Moving the parent carries the block to x 21. It then spans 20.75 to 21.25, so the old spot at
  // 20.2 is empty.
  container->SetPosition({1, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({20.2f, 20.2f}), nullptr);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({21.2f, 20.2f})), "a");

  container->SetLocalEulerAngles({0, 0, 45});
  container->SetLocalScale({2, 2, 1});
  const Rect r = a->GetComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(r.width, std::sqrt(2.0f), 1e-4);  // 1 x 1 after scaling, turned 45 degrees
  // The block also swings around its parent: local (20, 20) doubled and turned by 45 degrees ends
  // near (1, 56.57). Taking the centre from the bounds avoids repeating that sum here.
  const Vector2 centre(r.x + r.width / 2, r.y + r.height / 2);
  EXPECT_EQ(Physics2D::OverlapPoint(centre), a->GetComponent<BoxCollider2D>());
  // The turned square touches its bounds only at the middle of each side, so a point near the
  // bounds' corner must miss. A query that tested the bounds alone would hit.
  EXPECT_EQ(Physics2D::OverlapPoint(Vector2(r.x + 0.05f, r.y + 0.05f)), nullptr);  // box corner
}

TEST_F(PhysicsTest, PolygonOutlinesMayBeConcaveAndBadOnesAreLeftOut) {
  // The shapes without area below each log a message. Echo is turned off to keep the test output
  // short and on again at the end, since the setting outlasts the test.
  Log::SetEchoToStderr(false);
  Entity* l = scene->CreateEntity("L");
  // An L: the square 0..2 x 0..2 without its top right quarter, clockwise.
  l->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
  Entity* flat = scene->CreateEntity("flat");
  // Three points on the line y = x enclose nothing.
  flat->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
  Entity* slab = scene->CreateEntity("slab");  // too big for the index's cells
  slab->SetPosition({0, -30});
  // Covers x -100 to 100 and y -40 to -20, so the circle at y -19 with radius 1 just touches its
  // top.
  slab->AddComponent<BoxCollider2D>()->SetSize({200, 20});
  Entity* empty = scene->CreateEntity("empty");
  empty->AddComponent<BoxCollider2D>()->SetSize({0, 0.5f});

  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 1.5f})), "L");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 0.5f})), "L");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1.5f, 1.5f})), "");  // the missing quarter
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({1, 1})), "L");       // the inner corner
  // The inner edges at x 1 and y 1 are 0.5 away, more than the radius. Filling the outline out to
  // its convex hull would give a hit here.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 1.5f}, 0.4f)), "");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({90, -25})), "slab");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, -19}, 1)), "slab");
  slab->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({90, -25}), nullptr);
  // The message starts with the entity's name, so the faulty shape can be traced in a level.
  EXPECT_NE(Log::Recent().find("flat: collider has no area"), std::string::npos);
  EXPECT_NE(Log::Recent().find("empty: collider has no area"), std::string::npos);
  Log::SetEchoToStderr(true);
}
