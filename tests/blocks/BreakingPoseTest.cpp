// The player's breaking pose follows the side of the block being broken.

#include "BlocksFixture.h"
#include "platform/render/Animator.h"

namespace blocks_test {
namespace {

TEST_F(BlocksTest, TheBreakingPoseFacesTheBlockAndEndsWithTheBreak) {
  engine::Entity* body = scene.CreateEntity("Body", player);
  auto* animator = body->AddComponent<engine::Animator>();
  Block rock;
  rock.name = "Rock";
  rock.hardness = 1;
  // The player stands at x 0, so a block at x 1 sets only the right flag and one at -1 only the
  // left. Straight below, x 0, counts as left.
  struct Case {
    float x;
    bool right, left;
  } cases[] = {{1, true, false}, {-1, false, true}, {0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    engine::Entity* block = PlaceOwn(&rock, {c.x, -0.5f, 0});
    Frame();
    Press(block);
    EXPECT_EQ(animator->GetBool("DestroyRight"), c.right);
    EXPECT_EQ(animator->GetBool("DestroyLeft"), c.left);
    // Letting go early clears both flags but leaves the block standing, so the second press can
    // use it.
    Release();
    EXPECT_FALSE(animator->GetBool("DestroyRight"));
    EXPECT_FALSE(animator->GetBool("DestroyLeft"));
    // Broken through: the pose ends too.
    engine::Ref<engine::Entity> alive(block);
    Press(block);
    Frames(17);
    // The Ref turns false once the block is destroyed; the raw pointer must not be used after
    // that.
    EXPECT_FALSE(alive);
    EXPECT_FALSE(animator->GetBool("DestroyRight") || animator->GetBool("DestroyLeft"));
    Release();
  }
}

}  // namespace
}  // namespace blocks_test
