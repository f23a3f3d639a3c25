/*
 * Draws small interface scenes into an 800 x 600 offscreen device and reads pixels back to check
 * stacking, fading, masks and text. A test builds entities, calls Draw and samples points; it may
 * then change the scene and draw again, because each Draw starts from black. The text cache and
 * the log are static and outlive a test, so their sizes are compared before and after rather than
 * with fixed numbers.
 */
#include <filesystem>
#include <memory>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/render/TextCache.h"

using namespace engine;
using engine::test::UiTest;

namespace {

struct Rgb {
  int r, g, b;
};

class CanvasRendererTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    std::string error;
    device = std::make_unique<OffscreenRenderDevice>(800, 600, error);
    // A fatal failure in SetUp makes the framework skip the test body, so no test draws on a
    // broken device.
    ASSERT_TRUE(device->ok()) << error;
  }
  void TearDown() override {
    // The renderer's device resources must go while the device still exists, so this comes before
    // the reset.
    CanvasRenderer::ReleaseDeviceResources();
    device.reset();
    UiTest::TearDown();
  }
  void Draw() {
    device->BeginFrame({0, 0, 0, 1});
    CanvasRenderer::Render(scene, *device);
  }
  Rgb Pixel(int x, int y) {
    const Rgba p = device->ReadPixel(x, y);
    return {p.r, p.g, p.b};
  }
  // Relies on Box giving the entity an Image, since the component is used without a check.
  Entity* Coloured(const char* name, Rect r, Color c, Entity* parent = nullptr) {
    Entity* e = Box(name, r, parent);
    e->GetComponent<Image>()->color = c;
    return e;
  }
  std::unique_ptr<OffscreenRenderDevice> device;
};

// Two steps of tolerance absorb rounding in blending, such as 0.5 * 255 = 127.5.
void ExpectRgb(Rgb got, Rgb want) {
  EXPECT_NEAR(got.r, want.r, 2);
  EXPECT_NEAR(got.g, want.g, 2);
  EXPECT_NEAR(got.b, want.b, 2);
}

}  // namespace

TEST_F(CanvasRendererTest, LaterSiblingsOnTopFadedByGroupsClippedByMasks) {
  Entity* back = Coloured("back", {0, 0, 400, 300}, {0, 0, 1, 1});
  Coloured("red", {50, 50, 100, 100}, {1, 0, 0, 1}, back);
  Coloured("green", {100, 100, 100, 100}, {0, 1, 0, 1}, back);
  Draw();
  ExpectRgb(Pixel(60, 60), {255, 0, 0});
  // The point lies in both squares: red spans 50 to 150 and green 100 to 200 on each axis.
  ExpectRgb(Pixel(120, 120), {0, 255, 0});  // the later sibling covers the earlier one
  ExpectRgb(Pixel(300, 250), {0, 0, 255});
  ExpectRgb(Pixel(500, 500), {0, 0, 0});

  // Half faded over blue; the group fades its whole branch.
  back->GetComponent<Image>()->SetEnabled(false);
  Entity* faded = Coloured("faded", {500, 0, 100, 100}, {1, 1, 1, 1});
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Coloured("fadedChild", {500, 100, 100, 100}, {1, 1, 1, 1}, faded);
  Entity* gone = Coloured("gone", {700, 0, 100, 100}, {1, 1, 1, 1});
  gone->AddComponent<CanvasGroup>()->alpha = 0;
  Draw();
  // The blue image is off by now, so white at alpha 0.5 lies over black and gives about 128. The
  // child has no group of its own and still gets the same value.
  ExpectRgb(Pixel(550, 50), {128, 128, 128});
  ExpectRgb(Pixel(550, 150), {128, 128, 128});
  ExpectRgb(Pixel(750, 50), {0, 0, 0});
  ExpectRgb(Pixel(300, 250), {0, 0, 0});  // a disabled image draws nothing

  // A mask keeps its children inside it.
  Entity* view = Coloured("view", {0, 400, 100, 100}, {0, 0, 0, 0});
  view->AddComponent<RectMask2D>();
  // The row spans x 0 to 300 and y 450 to 550, the mask x 0 to 100 and y 400 to 500. Only their
  // overlap may show, so (150, 480) is too far right and (50, 520) too low.
  Coloured("row", {0, 450, 300, 100}, {1, 1, 0, 1}, view);
  Draw();
  ExpectRgb(Pixel(50, 480), {255, 255, 0});
  ExpectRgb(Pixel(150, 480), {0, 0, 0});
  ExpectRgb(Pixel(50, 520), {0, 0, 0});
}

TEST_F(CanvasRendererTest, TextDrawsInItsColourAndIsCachedPerString) {
  ASSERT_TRUE(std::filesystem::exists(TextCache::FontFile())) << TextCache::FontFile();
  Entity* e = Box("label", {0, 0, 400, 100});
  // The box's own image would cover the area and be counted as other pixels.
  e->GetComponent<Image>()->SetEnabled(false);
  auto* text = e->AddComponent<Text>();
  text->text = "Привет, Welt! ÄÖÜ";
  text->fontSize = 40;
  text->color = {1, 0, 0, 1};
  Draw();
  int red = 0, other = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x) {
      const Rgb p = Pixel(x, y);
      // Smoothed glyph edges are darker red and fall in neither count; only green or blue above 50
      // counts as a wrong colour.
      if (p.r > 200 && p.g < 50 && p.b < 50)
        ++red;
      else if (p.g > 50 || p.b > 50)
        ++other;
    }
  EXPECT_GT(red, 200);
  EXPECT_EQ(other, 0);
  ExpectRgb(Pixel(300, 300), {0, 0, 0});
  const size_t cached = TextCache::size();
  Draw();
  EXPECT_EQ(TextCache::size(), cached);
}

TEST_F(CanvasRendererTest, MissingFontIsOneLogLineAndNoText) {
  Log::SetEchoToStderr(false);
  TextCache::SetFontFile("/nonexistent/fonts/Missing.ttf");
  Entity* e = Box("label", {0, 0, 400, 100});
  e->GetComponent<Image>()->SetEnabled(false);
  e->AddComponent<Text>()->text = "Hello";
  Box("other", {0, 200, 400, 100})->AddComponent<Text>()->text = "Again";
  const size_t before = Log::Recent().size();
  Draw();
  // Two labels drawn twice give four chances to report the font, and only one line may appear.
  Draw();
  const std::string lines = Log::Recent().substr(before);
  TextCache::SetFontFile("");
  Log::SetEchoToStderr(true);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
  EXPECT_NE(lines.find("/nonexistent/fonts/Missing.ttf"), std::string::npos);
  ExpectRgb(Pixel(100, 50), {0, 0, 0});
}
