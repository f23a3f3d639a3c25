#include "player/GoSleep.h"
#include "player/PlayerFixture.h"
#include "simulation/DayCycle.h"
#include "world/DayCycleRecords.h"
#include "world/New_WorldJSON.h"

namespace player_test {
namespace {

class SleepTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    day = scene.CreateEntity("Directional Light")->AddComponent<DayCycle>();
    day->Day = false;
    day->SetEnabled(false);  // the clock stands still: these look at what sleeping sets
    Floor(-4, 4);
    bedRecord.name = "Bed";
    bed = Block({1, 0.25f}, 10, "Bed", &bedRecord);
    tap = bed->AddComponent<GoSleep>();
    sleeper->sleepTime = 2;
    StandAt(0, 0);
    Frames(5);
  }
  // A release on the bed with the pointer at a screen point.
  void TapAt(engine::Vector2 screen) {
    engine::Input::InjectPointerDown(screen.x, screen.y);
    Frame();
    engine::Input::InjectPointerUp();
    Frame();
    tap->OnMouseUp();
  }
  void TapBed() { TapAt({640, 300}); }  // open sky on the interface

  DayCycle* day = nullptr;
  ::Block bedRecord;
  engine::Entity* bed = nullptr;
  GoSleep* tap = nullptr;
};

TEST_F(SleepTest, ANightTapCloseBySleepsUntilMorningAndMovesTheSpawnPoint) {
  TapBed();
  ASSERT_TRUE(sleeper->sleep);
  EXPECT_TRUE(animator->GetBool("Sleep"));
  Frame();
  EXPECT_EQ(animator->currentState(), "Sleep");
  EXPECT_NEAR(player->position().x, 1.3f, 1e-4);
  EXPECT_NEAR(player->position().y, 0.25f + 0.14f, 1e-4);
  Seconds(1);
  EXPECT_NEAR(player->position().y, 0.39f, 1e-4);  // held on the bed, no falling
  TapBed();                                        // again while asleep: the slept time goes on
  EXPECT_GT(sleeper->currSleepTime, 0.9f);
  Seconds(1.1f);
  EXPECT_FALSE(sleeper->sleep);
  EXPECT_FALSE(animator->GetBool("Sleep"));
  EXPECT_TRUE(day->Day);
  EXPECT_NEAR(day->t, 0.95f, 1e-6);
  EXPECT_NEAR(health->spawn_point.x, 1.3f, 1e-4);
  EXPECT_NEAR(health->spawn_point.y, 1.39f, 1e-4);
  EXPECT_EQ(sleeper->currSleepTime, 0);
  Seconds(1);
  EXPECT_LT(player->position().y, 1.39f);  // dynamic again
}

TEST_F(SleepTest, NoSleepByDayFromAfarOrThroughTheInterface) {
  day->Day = true;
  TapBed();
  EXPECT_FALSE(sleeper->sleep);
  day->Day = false;

  // Distances measured centre to centre; the bed is at (1, 0.25).
  struct Case {
    float x, y;
    bool sleeps;
  } cases[] = {{1 - 2.49f, 0.25f, true}, {1 - 2.5f, 0.25f, false}, {1 + 2.6f, 0.25f, false}};
  for (const Case& c : cases) {
    player->SetPosition({c.x, c.y, 0});
    body->SetBodyType(engine::RigidbodyType2D::kKinematic);
    tap->OnMouseUp();  // no pointer over the interface
    EXPECT_EQ(sleeper->sleep, c.sleeps) << c.x;
    sleeper->sleep = false;
  }

  StandAt(0.5f, 0);
  body->SetBodyType(engine::RigidbodyType2D::kDynamic);
  Frames(3);
  const engine::Vector2 button =
      Ui("PlayerControls/Jump")->GetComponent<engine::RectTransform>()->ScreenCenter();
  TapAt(button);
  EXPECT_FALSE(sleeper->sleep);
  TapBed();
  EXPECT_TRUE(sleeper->sleep);
}

TEST_F(SleepTest, TheNightComesFromTheWorldAndTheMorningGoesBackToIt) {
  SettingsJSON settings;
  settings.day_settings = DayCycleJSON{12, false, 1};
  day->Day = true;
  DayCycleRecords::Load(settings);  // as the loader does
  EXPECT_FALSE(day->Day);
  EXPECT_EQ(day->WorldTime, 12);
  EXPECT_EQ(day->t, 1);
  sleeper->Daycontrol = day;
  sleeper->Sleep(bed->position());
  Seconds(2.1f);
  EXPECT_TRUE(day->Day);
  DayCycleRecords::Save(settings);  // as the saver does
  ASSERT_TRUE(settings.day_settings);
  EXPECT_TRUE(settings.day_settings->is_day);
  EXPECT_EQ(settings.day_settings->world_time, 0);
  EXPECT_NEAR(settings.day_settings->T, 0.95f, 1e-6);
}

}  // namespace
}  // namespace player_test
