// The level's change stamp, which lets a settled cell of the world skip its
// queries, and colliders on entities mirrored about the vertical axis.

#include "PhysicsFixture.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class LevelStampTest : public PhysicsTest {
 protected:
  uint64_t StampAround(Vector2 p) {
    return physics->LevelStamp({p.x - 0.5f, p.y - 0.5f}, {p.x + 0.5f, p.y});
  }
};

TEST_F(LevelStampTest, ChangesWithTheLevelNearbyOnlyAndNotWithMovingBodies) {
  Block("floor", {0, -0.5f});
  const uint64_t quiet = StampAround({0, 0});
  EXPECT_EQ(StampAround({0, 0}), quiet);

  // A body falling past and a block far away leave it as it was.
  engine::Entity* crate = Crate("crate", {0.5f, 2});
  Steps(10);
  crate->SetPosition({0.5f, 0.1f});
  Steps(1);
  Block("far", {20, 0});
  EXPECT_EQ(StampAround({0, 0}), quiet);

  // A block placed beside, taken away, moved, or put on another layer changes it.
  engine::Entity* side = Block("side", {0.5f, 0});
  const uint64_t placed = StampAround({0, 0});
  EXPECT_GT(placed, quiet);
  side->SetLayer(4);
  const uint64_t relayered = StampAround({0, 0});
  EXPECT_GT(relayered, placed);
  side->SetPosition({-0.5f, 0});
  const uint64_t moved = StampAround({0, 0});
  EXPECT_GT(moved, relayered);
  side->SetActive(false);
  EXPECT_GT(StampAround({0, 0}), moved);
}

TEST_F(LevelStampTest, AColliderMirroredAboutTheVerticalAxisStaysInItsCell) {
  engine::Entity* parent = scene->CreateEntity("Liquids");
  engine::Entity* cell = Block("cell", {1.5f, 0.5f}, 4, parent);
  cell->SetEulerAngles({0, 180, 0});
  EXPECT_EQ(cell->TransformPoint({0.25f, 0.125f, 0.5f}), (Vector3{1.25f, 0.625f, -0.5f}));
  EXPECT_EQ(cell->InverseTransformPoint({1.25f, 0.625f, -0.5f}), (Vector3{0.25f, 0.125f, 0.5f}));
  EXPECT_EQ(Names(physics->QueryPointAll({1.5f, 0.5f}, 1 << 4)), "cell");
  EXPECT_EQ(Names(physics->QueryPointAll({2, 0.5f}, 1 << 4)), "");
  const engine::Rect b = cell->GetComponent<engine::BoxCollider2D>()->bounds();
  EXPECT_FLOAT_EQ(b.x, 1.25f);
  EXPECT_FLOAT_EQ(b.width, 0.5f);
}

}  // namespace
