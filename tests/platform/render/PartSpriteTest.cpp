#include <gtest/gtest.h>

#include <string>

#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace {

using namespace engine;

// A sprite may be a part of another picture: the player's limbs are cut
// from the skin that way.
TEST(PartSpriteTest, APartTakesItsPictureAndRectFromItsSettings) {
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  std::string error;
  auto head = Sprite::Load("Sprites/Skins/Parts/head", error);
  ASSERT_NE(head, nullptr) << error;
  EXPECT_EQ(head->name, "head");
  EXPECT_NE(head->file.find("Skins/default.png"), std::string::npos) << head->file;
  EXPECT_EQ(head->width, 64);
  EXPECT_EQ(head->rect.x, 8);
  EXPECT_EQ(head->rect.width, 8);
  EXPECT_EQ(head->pixelsPerUnit, 36);

  // Without a picture of its own or a named one, there is nothing to load.
  EXPECT_EQ(Sprite::Load("Sprites/Skins/Parts/none", error), nullptr);
  EXPECT_NE(error.find("no picture"), std::string::npos);
}

}  // namespace
