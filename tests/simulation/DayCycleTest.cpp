// The day cycle's fades, setDay after a night's sleep, a world saved halfway
// through a fade, and the torch light that follows the cycle.

#include <cmath>
#include <memory>
#include <string>

#include "blocks/BlocksFixture.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "simulation/DayCycle.h"
#include "simulation/TorchManager.h"
#include "support/WorldTestSupport.h"
#include "world/SaveWorld.h"
#include "world/WorldFormat.h"

namespace {

constexpr float kDt = 0.0625f;

// A clock with its light, sky and two controls to recolour, of round values.
class DayCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Scene::SetActive(&scene);
    engine::Entity* e = scene.CreateEntity("Directional Light");
    light = e->AddComponent<engine::Light2D>();
    light->global = true;
    day = e->AddComponent<DayCycle>();
    sky = scene.CreateEntity("Background")->AddComponent<engine::SpriteRenderer>();
    arrow = scene.CreateEntity("Arrow")->AddComponent<engine::Image>();
    label = scene.CreateEntity("Label")->AddComponent<engine::Text>();
    day->Background = sky;
    day->Arrows = {arrow->entity(), label->entity()};
    day->MaxWorldTime = 300;
    day->duration = 10;
    day->DayIntensity = 1;
    day->NightIntensity = 0.25f;
    day->DayLight = {1, 1, 1, 1};
    day->NightLight = {0.5f, 0.25f, 0.125f, 1};
  }
  void TearDown() override { engine::Scene::SetActive(nullptr); }

  void Seconds(float s) {
    for (int i = 0, n = int(std::lround(s / kDt)); i < n; ++i) frames.Frame(&scene, kDt);
  }
  // The look is the phase's end look: the light, the sky, and the controls' shade.
  void ExpectLook(float intensity, engine::Color skyColour, float shade) {
    EXPECT_EQ(light->intensity, intensity);
    EXPECT_EQ(sky->color, skyColour);
    EXPECT_EQ(arrow->color, (engine::Color{shade, shade, shade, 1}));
    EXPECT_EQ(label->color, arrow->color);
  }

  engine::Scene scene{"Brumora"};
  engine::FrameRunner frames;
  engine::Light2D* light = nullptr;
  DayCycle* day = nullptr;
  engine::SpriteRenderer* sky = nullptr;
  engine::Image* arrow = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(DayCycleTest, ADayFadesInOverItsDurationAndTurnsToNightAfterItsLength) {
  day->Day = true;
  day->t = 0;  // the morning has just begun
  Seconds(5);
  EXPECT_NEAR(light->intensity, 0.625f, 0.01f);
  EXPECT_NEAR(sky->color.g, 0.625f, 0.01f);
  EXPECT_NEAR(arrow->color.r, 0.5f, 0.01f);  // white to black
  Seconds(5);
  ExpectLook(1, day->DayLight, 0);
  Seconds(300 - 10);
  EXPECT_TRUE(day->Day);
  ExpectLook(1, day->DayLight, 0);
  Seconds(kDt);
  EXPECT_FALSE(day->Day);
  EXPECT_EQ(day->WorldTime, 0);
  Seconds(10 + kDt);
  ExpectLook(0.25f, day->NightLight, 1);
}

TEST_F(DayCycleTest, SetDayAtNightIsFullDayAfterTheLastTwentiethOfTheFade) {
  day->Day = false;
  day->t = 1;
  day->WorldTime = 200;
  Seconds(1);
  ExpectLook(0.25f, day->NightLight, 1);
  day->setDay();
  Seconds(0.25f);
  EXPECT_GT(light->intensity, 0.9f);
  EXPECT_LT(light->intensity, 1);
  Seconds(0.25f + kDt);
  ExpectLook(1, day->DayLight, 0);
  EXPECT_NEAR(day->WorldTime, 0.5f + kDt, 1e-5);
}

// Torches on the game's templates: 0.2 at full day, 1 at full night, and
// along the fade in between; a progress out of 0..1 counts as its end.
using TorchLightTest = blocks_test::BlocksTest;

TEST_F(TorchLightTest, FollowsTheDayCycleDimByDayBrightAtNight) {
  struct Case {
    bool isDay;
    float t, intensity;
  } cases[] = {
      {true, 1, 0.2f},      {false, 1, 1}, {true, 0.5f, 0.6f},
      {false, 0.25f, 0.4f}, {false, 7, 1}, {true, -1, 1},
  };
  DayCycle* day = scene.CreateEntity("Directional Light")->AddComponent<DayCycle>();
  Place("Dirt", {0, -0.5f, 0});
  Place("Torch", {0, 0, 0});
  Frames(2);
  TorchManager* torch = At(blocks, {0, 0})->GetComponent<TorchManager>();
  ASSERT_NE(torch, nullptr);
  ASSERT_NE(torch->Light(), nullptr);
  EXPECT_EQ(torch->Light()->entity()->parent()->parent(), torch->entity());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.isDay) + " " + std::to_string(c.t));
    day->Day = c.isDay;
    day->t = c.t;
    Frame();  // its physics steps come before the clock moves on
    EXPECT_NEAR(torch->Light()->intensity, c.intensity, 1e-6);
  }
}

// The game scene with its loader: the clock shows its first look before the
// world is read, so the loaded phase's look must follow; a fade under way in
// the file goes on from where it was, and again after a save.
class SavedFadeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }
  // Opens world 0 with this text and runs its first frame (the loader's).
  void Open(const std::string& text) {
    dir.Write("_WorldData_0.dat", text);
    dir.prefs().SetInt("world_index", 0);
    game.reset();
    game = std::make_unique<TestScene>("Brumora");
    ASSERT_TRUE(*game);
    day = DayCycle::dayCycle.get();
    ASSERT_NE(day, nullptr);
    light = day->GetComponent<engine::Light2D>();
    engine::Time::deltaTime = kDt;
    game->Frame();
  }
  void Open(const DayCycleJSON& clock) {
    New_WorldJSON w = *ReadWorld(StartingWorldText()).record;
    w.settings->day_settings = clock;
    Open(WriteWorld(w));
  }
  WorldTestDir dir;
  std::unique_ptr<TestScene> game;
  DayCycle* day = nullptr;
  engine::Light2D* light = nullptr;
};

TEST_F(SavedFadeTest, AWorldOpenedAtNightLooksLikeNight) {
  Open(DayCycleJSON{3, false, 1});
  EXPECT_FALSE(day->Day);
  EXPECT_EQ(light->intensity, day->NightIntensity);
  EXPECT_EQ(day->Background->color, day->NightLight);
  ASSERT_FALSE(day->Arrows.empty());
  for (const engine::Ref<engine::Entity>& arrow : day->Arrows) {
    ASSERT_TRUE(arrow);
    const engine::Graphic* look = arrow->GetComponent<engine::Graphic>();
    ASSERT_NE(look, nullptr) << arrow->name();
    EXPECT_EQ(look->color.r, 1) << arrow->name();  // white
  }
}

TEST_F(SavedFadeTest, AWorldSavedHalfwayThroughAFadeFadesOnFromThere) {
  Open(DayCycleJSON{3, false, 0.5f});
  const float midway = day->DayIntensity + (day->NightIntensity - day->DayIntensity) * 0.5f;
  EXPECT_NEAR(light->intensity, midway, 1e-6);
  EXPECT_NEAR(day->t, 0.5f + kDt / day->duration, 1e-6);

  ASSERT_TRUE(game->Find<SaveWorld>()->Save());
  const DayCycleJSON saved =
      *ReadWorld(dir.Read("_WorldData_0.dat")).record->settings->day_settings;
  EXPECT_FALSE(saved.is_day);
  EXPECT_EQ(saved.world_time, 3 + kDt);
  EXPECT_EQ(saved.T, day->t);

  Open(dir.Read("_WorldData_0.dat"));
  EXPECT_NEAR(day->t, saved.T + kDt / day->duration, 1e-6);
  EXPECT_LT(light->intensity, midway);  // further towards the night
  EXPECT_GT(light->intensity, day->NightIntensity);
}

}  // namespace
