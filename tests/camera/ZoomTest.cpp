/*
 * Drives the camera controls and the zoom picture inside a fixture scene, either by calling
 * components directly or by injecting pointer input and running frames. The first group changes
 * the size and position of the fixture's camera and compares the results. The second group adds a
 * zoom camera with its own picture and checks when it registers, follows the pointer and obeys its
 * setting. Registration and following show only after Frame(), so the order of input, switches and
 * frames is part of each case.
 */
#include "support/GameUiFixture.h"
#include "platform/ui/Toggle.h"
#include "camera/Manager.h"
#include "camera/ZoomCamera.h"
#include "camera/ZoomCheckbox.h"
#include "camera/ZoomScript.h"

namespace uitest {
namespace {

class ZoomTest : public GameUiTest {};

// Bounds are checked before the step, so a step may end just past them.
TEST_F(ZoomTest, ZoomButtonsStepHalfUnitsWithinTheirBounds) {
  auto* zoom = scene->CreateEntity("Zoom")->AddComponent<ZoomScript>();
  zoom->MinSize = 2;
  zoom->MaxSize = 8;
  // The bound is a gate and not a clamp. 2.3 is above the minimum of 2, so the step runs and ends
  // at 1.8, while 1 is already below it and stays at 1 instead of being pulled up to 2.
  struct Case {
    float size;
    bool in;
    float expected;
  } cases[] = {
      {5, true, 4.5f},  {2, true, 2},  {2.3f, true, 1.8f},  {1, true, 1},
      {5, false, 5.5f}, {8, false, 8}, {7.9f, false, 8.4f}, {9, false, 9},
  };
  for (const Case& c : cases) {
    camera->orthographicSize = c.size;
    c.in ? zoom->ZoomIN() : zoom->ZoomOut();
    EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-5) << c.size << (c.in ? " in" : " out");
  }
}

TEST_F(ZoomTest, CameraButtonsZoomAndMoveWithinTheirBoundsAtDepthMinusTen) {
  auto* manager = scene->CreateEntity("Buttons")->AddComponent<Manager>();
  // Manager steps by a whole unit, twice the step of ZoomScript, between 1 and 10. At 9.5 the
  // check still passes, so the view ends at 10.5.
  camera->orthographicSize = 1;
  manager->ZoomIn();
  EXPECT_EQ(camera->orthographicSize, 1);
  manager->ZoomOut();
  EXPECT_EQ(camera->orthographicSize, 2);
  camera->orthographicSize = 10;
  manager->ZoomOut();
  EXPECT_EQ(camera->orthographicSize, 10);
  camera->orthographicSize = 9.5f;
  manager->ZoomOut();
  EXPECT_EQ(camera->orthographicSize, 10.5f);

  // Depth starts at -3 so that the expected -10 shows a move rewriting z as well; y starts on its
  // lower bound.
  camera->entity()->SetPosition({14.5f, -15, -3});
  manager->Right();  // 14.5 < 15: one more step, to 15.5
  EXPECT_EQ(camera->entity()->position(), (Vector3{15.5f, -15, -10}));
  manager->Right();
  manager->Down();  // both at their bounds
  EXPECT_EQ(camera->entity()->position(), (Vector3{15.5f, -15, -10}));
  // Being on or past a bound blocks only the outward move: 15.5 goes back to 14.5, and two steps
  // up take -15 to -13.
  manager->Left();
  manager->Up();
  manager->Up();
  EXPECT_EQ(camera->entity()->position(), (Vector3{14.5f, -13, -10}));
}

// The template's buttons reach the main camera through a real tap.
TEST_F(ZoomTest, TappingTheZoomButtonsChangesTheView) {
  Entity* buttons = Spawn("Prefabs/UI/Camera/ZoomButtons", canvas);
  ASSERT_NE(buttons, nullptr);
  camera->orthographicSize = 5;
  Frame();
  // The taps give 4.5, then 5, then 5.5, which are half-unit steps like ZoomScript's.
  Tap(buttons->Find("ZoomIn"));
  EXPECT_EQ(camera->orthographicSize, 4.5f);
  Tap(buttons->Find("ZoomOut"));
  Tap(buttons->Find("ZoomOut"));
  EXPECT_EQ(camera->orthographicSize, 5.5f);
}

// Adds a second camera carrying ZoomCamera, linked to the picture it shows and hides. No frame is
// run here, so each test decides when the component has its first one.
class ZoomViewTest : public GameUiTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the scene and canvas used below belong to it.
    GameUiTest::SetUp();
    picture = Spawn("Prefabs/UI/Camera/ZoomView", canvas);
    ASSERT_NE(picture, nullptr);
    Entity* e = scene->CreateEntity("Zoom Camera");
    e->SetPosition({0, 0, -10});
    e->AddComponent<Camera>()->orthographicSize = 1;
    zoom = e->AddComponent<ZoomCamera>();
    zoom->zoomCameraTexture = picture;
    zoom->isEnabled = true;
  }
  Entity* picture = nullptr;
  ZoomCamera* zoom = nullptr;
};

TEST_F(ZoomViewTest, RegistersOnItsFirstFrameAndTheFirstLiveOneWins) {
  // Both flags start the wrong way round, so the first frame is seen to reset them.
  picture->SetActive(true);
  zoom->state = true;
  EXPECT_EQ(ZoomCamera::zoomCamera.get(), nullptr);  // the last scene's is gone
  Frame();
  EXPECT_EQ(ZoomCamera::zoomCamera.get(), zoom);
  EXPECT_FALSE(zoom->state);
  EXPECT_FALSE(picture->activeSelf());
  // The second camera finds the place taken. Once the first is destroyed the static reads null,
  // and the second, though alive, does not move up.
  auto* second = scene->CreateEntity("Second")->AddComponent<ZoomCamera>();
  Frame();
  EXPECT_EQ(ZoomCamera::zoomCamera.get(), zoom);
  scene->Destroy(zoom->entity());
  Frame();
  EXPECT_EQ(ZoomCamera::zoomCamera.get(), nullptr);
  (void)second;
}

// While shown, the zoom camera sits over the world point under the finger.
TEST_F(ZoomViewTest, FollowsTheFingerWhileShown) {
  Frame();
  // Off the origin, so a result that left out the main camera's position would fail.
  camera->entity()->SetPosition({3, 1, -10});
  Input::InjectPointerDown(960, 180);  // three quarters across, a quarter down
  Frame();
  EXPECT_EQ(zoom->entity()->position(), (Vector3{0, 0, -10}));  // hidden: stays
  Camera* lens = zoom->GetComponent<Camera>();
  EXPECT_FALSE(lens->enabled());  // draws nothing while hidden
  zoom->SwitchON();
  EXPECT_TRUE(zoom->state);
  EXPECT_TRUE(picture->activeInHierarchy());
  EXPECT_TRUE(lens->enabled());
  Frame();
  // The half height is the orthographic size 5, so the half width is 5 * 1280 / 720, about 8.89.
  // The pointer is halfway from the centre to the right and top edges, giving x = 3 + 4.44 and y =
  // 1 + 2.5.
  const float halfWidth = 5 * 1280 / 720.0f;
  Vector3 at = zoom->entity()->position();
  EXPECT_NEAR(at.x, 3 + halfWidth / 2, 1e-4);
  EXPECT_NEAR(at.y, 1 + 2.5f, 1e-4);
  EXPECT_EQ(at.z, -10);
  // The middle of the 1280 by 720 screen maps to the main camera's own position.
  Input::InjectPointerMove(640, 360);
  Frame();
  at = zoom->entity()->position();
  EXPECT_NEAR(at.x, 3, 1e-4);
  EXPECT_NEAR(at.y, 1, 1e-4);
  zoom->SwitchOFF();
  EXPECT_FALSE(zoom->state);
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_FALSE(lens->enabled());
  // If the hidden camera still followed, this corner would take x to about -5.89.
  Input::InjectPointerMove(0, 0);
  Frame();
  EXPECT_NEAR(zoom->entity()->position().x, 3, 1e-4);
}

TEST_F(ZoomViewTest, TheSettingDecidesWhetherTheViewOpens) {
  Frame();
  zoom->isEnabled = false;
  zoom->SwitchON();
  EXPECT_FALSE(zoom->state);
  EXPECT_FALSE(picture->activeSelf());

  // Turned off while the view is up: the end of the break still closes it.
  zoom->isEnabled = true;
  zoom->SwitchON();
  zoom->isEnabled = false;
  zoom->SwitchOFF();
  EXPECT_FALSE(zoom->state);
  EXPECT_FALSE(picture->activeSelf());
}

TEST_F(ZoomViewTest, CheckboxCarriesTheSettingBothWays) {
  Entity* box = Spawn("Prefabs/UI/Camera/ZoomCheckbox", canvas);
  ASSERT_NE(box, nullptr);
  auto* checkbox = box->GetComponent<ZoomCheckbox>();
  auto* toggle = box->GetComponent<Toggle>();
  ASSERT_NE(checkbox, nullptr);
  ASSERT_NE(toggle, nullptr);
  // The loader sets it before the zoom camera's first frame: it still arrives.
  checkbox->IsOn(true);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(zoom->isEnabled);
  checkbox->IsOn(false);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(zoom->isEnabled);
  EXPECT_FALSE(checkbox->IsOn());

  Frame();
  // The other direction: a tap on the toggle has to reach both the checkbox's isOn field and the
  // zoom camera.
  Tap(box);  // the player ticks it
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(checkbox->isOn);
  EXPECT_TRUE(zoom->isEnabled);
  Tap(box);
  EXPECT_FALSE(checkbox->isOn);
  EXPECT_FALSE(zoom->isEnabled);
}

}  // namespace
}  // namespace uitest
