/*
 * Checks the camera's conversions between world, screen and viewport points, and the rule by which
 * the main camera is picked. The conversions depend on the camera's position, its orthographicSize
 * and the pixel size of its target, which is the screen unless a texture is set.
 */
#include "RenderFixture.h"
#include "platform/render/RenderTexture.h"

namespace rendertest {
namespace {

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, KnownPointsAndRoundTrips) {
  camera_->entity()->SetPosition({2, 3, -10});
  // The size is half the height of the view, so 9 units are seen vertically and 320 / 20 = 16
  // horizontally.
  camera_->orthographicSize = 4.5f;  // 180 px / 9 units: 20 px a unit
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{2, 3, 0}, {160, 90, 10}},   // centre of the view
      {{-6, 7.5f, 0}, {0, 0, 10}},  // top-left corner
      {{10, -1.5f, 0}, {320, 180, 10}},
      {{3, 4, 0.5f}, {180, 70, 10.5f}},  // y grows downwards on screen
  };
  for (const Case& c : cases) {
    const Vector3 s = camera_->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_NEAR(s.z, c.screen.z, 1e-4);
    const Vector3 w = camera_->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    EXPECT_NEAR(w.z, c.world.z, 1e-4);
  }
  // Viewport y grows upwards, unlike screen y, so the top right corner is (1, 1).
  const Vector3 v = camera_->WorldToViewportPoint({10, 7.5f, 0});
  EXPECT_NEAR(v.x, 1, 1e-5);
  EXPECT_NEAR(v.y, 1, 1e-5);
  const Vector3 centre = camera_->ViewportToWorldPoint({0.5f, 0.5f, 10});
  EXPECT_EQ(centre, (Vector3{2, 3, 0}));
  // The rect starts at its lower left corner: 2 - 8 = -6 and 3 - 4.5 = -1.5.
  EXPECT_EQ(camera_->ViewRect(), (Rect{-6, -1.5f, 16, 9}));
}

TEST_F(CameraTest, FollowsTheScreenSizeAndItsTargetTexture) {
  Screen::SetSize(1280, 720);
  // At size 5 the 720 pixels span 10 units, 72 pixels each; half the width is 640 / 72, the same
  // as 5 * 16 / 9.
  const Vector3 s = camera_->WorldToScreenPoint({5 * 16.0f / 9, 5, 0});
  EXPECT_NEAR(s.x, 1280, 1e-2);
  EXPECT_NEAR(s.y, 0, 1e-3);

  WriteText("other/Zoom.json", R"({"width": 100, "height": 50})");
  camera_->targetTexture = Resources::Load<RenderTexture>("other/Zoom");
  ASSERT_NE(camera_->targetTexture, nullptr);
  EXPECT_EQ(camera_->pixelWidth(), 100);
  // The texture is twice as wide as high, so the view reaches 10 units to the right and that edge
  // is pixel 100.
  EXPECT_NEAR(camera_->WorldToScreenPoint({10, 5, 0}).x, 100, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOfTheActiveScene) {
  EXPECT_EQ(Camera::main(), camera_);
  Entity* other = scene_->CreateEntity("Second");
  other->SetTag("MainCamera");
  auto* second = other->AddComponent<Camera>();
  Entity* untagged = scene_->CreateEntity("Zoom");
  untagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera_);
  camera_->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Enabled again first, so that only the destruction can explain the null below. The entity goes
  // at the end of the frame, hence EndFrame.
  camera_->SetEnabled(true);
  scene_->Destroy(camera_->entity());
  EndFrame();
  EXPECT_EQ(Camera::main(), nullptr);
  Scene::SetActive(nullptr);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rendertest
