#include <filesystem>
#include <memory>

#include "UiFixture.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneFile.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace engine;

// The interface test scene (a test asset): every widget over a few of the
// game's world sprites, built from its file, used through pointer events and
// drawn to a picture to look at.
TEST(UITestScene, LoadsDrivesAndDraws) {
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  Resources::AddRoot(BRUMORA_TEST_OWN_ASSETS);
  Screen::SetSize(1280, 720);
  Input::Reset();
  std::string error;
  std::unique_ptr<Scene> scene = LoadScene("UITest", error);
  ASSERT_TRUE(scene) << error;
  FrameRunner frames;
  auto frame = [&] { frames.Frame(scene.get(), 1.0f / 60.0f); };
  frame();
  EventSystem& events = EventSystem::Of(*scene);
  auto* dropdown = scene->FindPath("Canvas/Panel/Mode Dropdown")->GetComponent<Dropdown>();
  EXPECT_EQ(dropdown->captionText->text, "Survival");

  // Choose "Creative" the way a player does, by tapping the control then the option.
  auto tap = [&](Entity* e) {
    const Vector2 c = e->GetComponent<RectTransform>()->ScreenCenter();
    Input::InjectPointerDown(c.x, c.y);
    frame();
    Input::InjectPointerUp();
    frame();
  };
  tap(dropdown->entity());
  const auto option = events.FindElementsByText("Creative");
  ASSERT_EQ(option.size(), 1u);
  tap(option[0]);
  EXPECT_EQ(dropdown->value(), 1);

  auto* slider = scene->FindPath("Canvas/Panel/Volume Slider")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
  EXPECT_EQ(events.FindElements("World 7").size(), 0u);  // scrolled out of the list's view
  EXPECT_EQ(events.FindElements("World 0").size(), 1u);

  auto device = std::make_unique<OffscreenRenderDevice>(1280, 720, error);
  ASSERT_TRUE(device->ok()) << error;
  tap(scene->FindPath("Canvas/Panel/Name Field"));
  Input::InjectText("Skyblock Ünï");
  frame();
  tap(dropdown->entity());  // ends the edit; the open list shows in the picture
  device->BeginFrame({0, 0, 0, 1});
  WorldRenderer::Render(*scene, *device);
  CanvasRenderer::Render(*scene, *device);
  const std::string file = ::testing::TempDir() + "UITest.png";
  EXPECT_TRUE(device->SaveScreenshot(file));
  EXPECT_TRUE(std::filesystem::exists(file));
  std::printf("interface test picture: %s\n", file.c_str());
  CanvasRenderer::ReleaseDeviceResources();
}
