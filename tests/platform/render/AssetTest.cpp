/*
 * Loads sprites and materials through Resources and checks both what good files yield and that bad
 * ones give null. Most inputs are written into the fixture's scratch root just before they are
 * loaded; the look test switches to the shipped assets instead. Paths are given without an
 * extension, and a sprite's picture may have a settings file of the same name beside it.
 */
#include "RenderFixture.h"
#include "platform/render/Material.h"

namespace rendertest {
namespace {

class AssetTest : public RenderFixture {};

TEST_F(AssetTest, SpriteReadsItsSizeWithoutARenderer) {
  WritePicture("Sprites/wide", 64, 32, {0, 255, 0, 255});
  const Sprite* s = Resources::Load<Sprite>("Sprites/wide");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "wide");
  EXPECT_EQ(s->width, 64);
  EXPECT_EQ(s->height, 32);
  EXPECT_EQ(s->rect, (Rect{0, 0, 64, 32}));
  // With no settings file 32 pixels make a unit, so 64 x 32 is 2 x 1 and the 16 pixel red square
  // is 0.5 x 0.5.
  EXPECT_EQ(s->worldSize(), (Vector2{2, 1}));
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/red")->worldSize(), (Vector2{0.5f, 0.5f}));
}

TEST_F(AssetTest, SpriteSettingsFileBesideThePicture) {
  WritePicture("Sprites/sheet", 64, 32, {0, 255, 0, 255});
  WriteText("Sprites/sheet.sprite.json",
            R"({"pixelsPerUnit": 16, "pivot": [0.5, 0], "rect": [8, 8, 8, 12]})");
  const Sprite* s = Resources::Load<Sprite>("Sprites/sheet");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->rect, (Rect{8, 8, 8, 12}));
  EXPECT_EQ(s->pivot, (Vector2{0.5f, 0}));
  // The size comes from the rect and not from the whole picture: 8 / 16 = 0.5 and 12 / 16 = 0.75.
  EXPECT_EQ(s->worldSize(), (Vector2{0.5f, 0.75f}));
}

TEST_F(AssetTest, BrokenSpritesAreOneLogLineNamingThePath) {
  Log::SetEchoToStderr(false);
  WriteText("Sprites/notapng.png", "hello");
  WritePicture("Sprites/badsheet", 16, 16, {0, 0, 0, 255});
  // The rect would end at 8 + 16 = 24, outside the 16 pixel picture.
  WriteText("Sprites/badsheet.sprite.json", R"({"rect": [8, 8, 16, 16]})");
  for (const char* path : {"Sprites/missing", "Sprites/notapng", "Sprites/badsheet"}) {
    const size_t before = Log::Recent().size();
    EXPECT_EQ(Resources::Load<Sprite>(path), nullptr) << path;
    // The second load must fail again without logging, which the count of one newline below
    // proves.
    EXPECT_EQ(Resources::Load<Sprite>(path), nullptr) << path;
    const std::string logged = Log::Recent().substr(before);
    EXPECT_NE(logged.find(path), std::string::npos) << logged;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  }
}

TEST_F(AssetTest, ShippedMaterialsGiveTheirLooks) {
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  const Color white{1, 1, 1, 1};
  const Material* normal = Resources::Load<Material>("other/NormalBlock");
  const Material* breaking = Resources::Load<Material>("other/BreakingBlock");
  const Material* added = Resources::Load<Material>("other/CraftAdd");
  const Material* notAdded = Resources::Load<Material>("other/CraftNotAdd");
  // The pointers are used without further checks below, so a missing file has to stop the test
  // here.
  ASSERT_TRUE(normal && breaking && added && notAdded);
  EXPECT_EQ(normal->Apply(white, 0), white);
  EXPECT_TRUE(normal->lit);
  EXPECT_EQ(added->Apply(white, 0), white);
  // Breaking is darker at every moment of its flash.
  for (double t : {0.0, 0.1, 0.25, 0.4}) {
    // The second argument is the time in the flash; the open range from 0.3 to 0.95 keeps the
    // block darker yet visible at each sampled time.
    const Color c = breaking->Apply(white, t);
    EXPECT_LT(c.r, 0.95f) << t;
    EXPECT_GT(c.r, 0.3f) << t;
    EXPECT_EQ(c.a, 1);
  }
  const Color grey = notAdded->Apply(white, 0);
  EXPECT_LT(grey.r, 0.8f);
  EXPECT_EQ(grey.r, grey.g);
  // The tolerance admits an alpha held in 8 bits, such as 128 / 255 = 0.502.
  EXPECT_NEAR(grey.a, 0.5f, 0.02f);
  EXPECT_FALSE(notAdded->lit);
}

TEST_F(AssetTest, BadMaterialFilesAreRefused) {
  Log::SetEchoToStderr(false);
  // The three files fail for different reasons: a digit that is not hexadecimal, text where a
  // number belongs, and a missing closing brace.
  WriteText("other/Bad1.json", R"({"tint": "#GG0000"})");
  WriteText("other/Bad2.json", R"({"brightness": "bright"})");
  WriteText("other/Bad3.json", R"({"lit": 1)");
  WriteText("other/Good.json",
            R"({"tint": [0.5, 1, 1], "lit": false, "mainTexture": "Sprites/red"})");
  for (const char* path : {"other/Bad1", "other/Bad2", "other/Bad3", "other/Missing"})
    EXPECT_EQ(Resources::Load<Material>(path), nullptr) << path;
  const Material* good = Resources::Load<Material>("other/Good");
  ASSERT_NE(good, nullptr);
  // A tint of three numbers leaves alpha at 1.
  EXPECT_EQ(good->Apply(Color{1, 1, 1, 1}, 0), (Color{0.5f, 1, 1, 1}));
  // Comparing pointers shows that a path loaded twice gives one shared sprite.
  EXPECT_EQ(good->mainTexture(), Resources::Load<Sprite>("Sprites/red"));
}

}  // namespace
}  // namespace rendertest
