#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenRenderDevice.h"
#include "platform/render/WorldRenderer.h"

namespace engine {
namespace {

int Brightness(RenderDevice& device, Vector3 p) {
  const Rgba c = device.ReadPixel(int(p.x), int(p.y));
  return c.r + c.g + c.b;
}

// The render test scene (a test asset over the game's pictures) at night, as
// a headless screenshot (kept in the test's temporary folder for a look).
TEST(SceneTest, RenderTestSceneDrawsAtNight) {
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  Resources::AddRoot(BRUMORA_TEST_OWN_ASSETS);
  Time::Reset();
  std::string error;
  OffscreenRenderDevice device(1280, 720, error);
  ASSERT_TRUE(device.ok()) << error;
  auto scene = LoadScene("RenderTest", error);
  ASSERT_NE(scene, nullptr) << error;
  Scene::SetActive(scene.get());
  device.BeginFrame(Color{0, 0, 0, 1});
  WorldRenderer::Render(*scene, device);
  EXPECT_GT(device.stats().quads, 100);
  EXPECT_EQ(device.stats().meshes, 1);
  const std::string file = ::testing::TempDir() + "RenderTest.png";
  EXPECT_TRUE(device.SaveScreenshot(file));
  device.Present();

  // Grass beside the torch is lit; grass far from it lies in the night.
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const int nearTorch = Brightness(device, camera->WorldToScreenPoint({2.5f, 0, 0}));
  const int farAway = Brightness(device, camera->WorldToScreenPoint({-4.5f, 0, 0}));
  EXPECT_GT(nearTorch, farAway * 2) << nearTorch << " vs " << farAway;
  Scene::SetActive(nullptr);
}

}  // namespace
}  // namespace engine
