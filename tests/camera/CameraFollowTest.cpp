#include <cmath>

#include "support/GameUiFixture.h"
#include "data/PlayerManager.h"
#include "platform/app/Automation.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "camera/BackgroundSizer.h"
#include "camera/Rotate.h"
#include "camera/SmoothCamera2D.h"
#include "camera/SnapScript.h"

namespace uitest {
namespace {

class CameraFollowTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    player = scene->CreateEntity("Player");
    follow = camera->entity()->AddComponent<SmoothCamera2D>();
    follow->target = player;
  }
  Vector3 CameraAt() const { return camera->entity()->position(); }

  Entity* player = nullptr;
  SmoothCamera2D* follow = nullptr;
};

// Whatever the frame rate or the start, the camera closes in on each axis
// without ever passing the player, and ends exactly centred on it at z -10.
TEST_F(CameraFollowTest, SettlesOnThePlayerWithoutOvershoot) {
  struct Case {
    Vector3 start, target;
    float dt;
    Vector3 velocity;
  } cases[] = {
      {{0, 0, -10}, {3, -2, 0}, 1 / 60.0f, {}},
      {{-4, 7, -10}, {1.5f, 0.5f, 0}, 1 / 30.0f, {}},
      {{0, 0, -10}, {-20, 40, 0.5f}, 0.1f, {}},
      {{5, 5, -10}, {0, 0, 0}, 0.5f, {}},                // a long stall
      {{0, 0, -10}, {1, 1, 0}, 1 / 60.0f, {60, 60, 0}},  // still swinging fast
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    camera->entity()->SetPosition(c.start);
    follow->velocity = c.velocity;
    player->SetPosition(c.target);
    Vector3 before = CameraAt();
    for (int i = 0; i < int(3 / c.dt); ++i) {
      Frame(c.dt);
      const Vector3 now = CameraAt();
      for (auto axis : {&Vector3::x, &Vector3::y}) {
        const float towards = c.target.*axis - c.start.*axis;
        // Never moves away from the player, never beyond it.
        EXPECT_GE((now.*axis - before.*axis) * towards, 0);
        EXPECT_LE((now.*axis - c.target.*axis) * towards, 1e-5f);
      }
      EXPECT_EQ(now.z, -10);
      before = now;
    }
    EXPECT_NEAR(CameraAt().x, c.target.x, 1e-3);
    EXPECT_NEAR(CameraAt().y, c.target.y, 1e-3);
  }
}

// A critically damped spring with smoothing time T keeps (1 + 2) e^-2 of the
// gap after T seconds: the lag the player sees.
TEST_F(CameraFollowTest, LagsLikeACriticallyDampedSpring) {
  player->SetPosition({10, 0, 0});
  const float dt = 1 / 1000.0f;
  for (int i = 0; i < 150; ++i) Frame(dt);
  EXPECT_NEAR((10 - CameraAt().x) / 10, 3 * std::exp(-2.0f), 0.005);
  for (int i = 0; i < 150; ++i) Frame(dt);
  EXPECT_NEAR((10 - CameraAt().x) / 10, 5 * std::exp(-4.0f), 0.005);
}

// A player running ahead stays in view and the camera catches up once it stops.
TEST_F(CameraFollowTest, FollowsAMovingPlayerAndStopsWithIt) {
  for (int i = 0; i < 120; ++i) {
    player->SetPosition({i * 0.1f, 0, 0});
    Frame();
    EXPECT_LT(player->position().x - CameraAt().x, 2.0f);
    EXPECT_LE(CameraAt().x, player->position().x + 1e-5f);
  }
  Frames(120);
  EXPECT_NEAR(CameraAt().x, 11.9f, 1e-3);
  EXPECT_NEAR(follow->velocity.x, 0, 1e-3);  // no drift left
}

TEST_F(CameraFollowTest, WithoutAPlayerTheCameraStays) {
  scene->Destroy(player);
  Frame();
  camera->entity()->SetPosition({1, 2, -10});
  Frames(30);
  EXPECT_EQ(CameraAt(), (Vector3{1, 2, -10}));
}

TEST_F(CameraFollowTest, DumpShowsTheMainCamera) {
  camera->entity()->SetPosition({1.5f, -2, -10});
  camera->orthographicSize = 4.5f;
  const JsonValue dump = Automation::Dump(scene.get());
  const JsonValue* section = dump.Find("camera");
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->Find("x")->AsNumber(), 1.5);
  EXPECT_EQ(section->Find("y")->AsNumber(), -2);
  EXPECT_EQ(section->Find("size")->AsNumber(), 4.5);
}

// The sky always covers exactly the view, at any zoom and on any screen shape.
TEST_F(CameraFollowTest, BackgroundCoversTheViewAtEveryZoomAndScreenShape) {
  Entity* sky = scene->CreateEntity("Background", camera->entity());
  sky->SetLocalPosition({0, 0, 20});
  auto* sr = sky->AddComponent<SpriteRenderer>();
  sr->SetSprite(Resources::Load<Sprite>("Sprites/UI/sky"));
  ASSERT_NE(sr->sprite, nullptr);
  sky->AddComponent<BackgroundSizer>()->sr = sr;
  struct Case {
    int w, h;
    float size;
  } cases[] = {{1280, 720, 5}, {720, 1280, 5}, {1024, 768, 2.5f}, {2400, 1080, 9.5f}};
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    camera->orthographicSize = c.size;
    camera->entity()->SetPosition({3, -1, -10});
    Frame();
    const Rect view = camera->ViewRect(), drawn = sr->bounds();
    EXPECT_NEAR(drawn.x, view.x, 1e-3) << c.w << "x" << c.h << " size " << c.size;
    EXPECT_NEAR(drawn.y, view.y, 1e-3);
    EXPECT_NEAR(drawn.width, view.width, 1e-3);
    EXPECT_NEAR(drawn.height, view.height, 1e-3);
  }
}

TEST_F(CameraFollowTest, RotateSpinsAboutTheVerticalAxisFromItsStartingAngle) {
  Entity* coin = scene->CreateEntity("Coin");
  coin->SetEulerAngles({10, 20, 30});
  auto* spin = coin->AddComponent<Rotate>();
  Frames(10, 0.1f);
  EXPECT_NEAR(coin->eulerAngles().y, 120, 1e-3);
  EXPECT_EQ(coin->eulerAngles().x, 10);
  EXPECT_EQ(coin->eulerAngles().z, 30);
  EXPECT_EQ(spin->angle, coin->eulerAngles());
}

class SnapTest : public GameUiTest {
 protected:
  void SetUp() override {
    GameUiTest::SetUp();
    player = scene->CreateEntity("Player");
    player->AddComponent<PlayerManager>();
    ASSERT_EQ(PlayerManager::player.get(), player);
    item = scene->CreateEntity("Item");
    item->SetPosition({5, 0, 0});
    Entity* puller = scene->CreateEntity("Pull", item);
    snap = puller->AddComponent<SnapScript>();
    snap->speed = 2;
  }
  void PlayerBodyOnLayer(int layer) {
    player->SetLayer(layer);
    player->AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
  }

  Entity* player = nullptr;
  Entity* item = nullptr;
  SnapScript* snap = nullptr;
};

TEST_F(SnapTest, PullsItsParentToThePlayerOnceItCameNear) {
  PlayerBodyOnLayer(0);
  player->SetPosition({2, 0, 0});  // 3 units away: out of reach
  Frames(5, 0.1f);
  EXPECT_FALSE(snap->isSnapped);
  EXPECT_EQ(item->position().x, 5);

  player->SetPosition({4.5f, 0, 0});  // its body edge is within one unit
  Frame(0.1f);
  EXPECT_TRUE(snap->isSnapped);
  EXPECT_NEAR(item->position().x, 4.8f, 1e-5);  // at most speed x frame time

  player->SetPosition({0, 0, 0});  // it never lets go, however far the player goes
  Frames(10, 0.1f);
  EXPECT_TRUE(snap->isSnapped);
  EXPECT_NEAR(item->position().x, 2.8f, 1e-4);
  Frames(30, 0.1f);
  EXPECT_EQ(item->position(), player->position());  // arrives, no overshoot
}

TEST_F(SnapTest, SeesOnlyLayersZeroOneAndThree) {
  PlayerBodyOnLayer(2);
  player->SetPosition({4.5f, 0, 0});
  Frames(3, 0.1f);
  EXPECT_FALSE(snap->isSnapped);
  player->SetLayer(3);
  Frame(0.1f);
  EXPECT_TRUE(snap->isSnapped);
}

}  // namespace
}  // namespace uitest
