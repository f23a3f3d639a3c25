// Food in the hand is eaten by a tap anywhere, while the food bar is not full.

#include "BlocksFixture.h"
#include "data/Food.h"
#include "data/HarmingFood.h"
#include "platform/render/Camera.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"

namespace blocks_test {
namespace {

class EatingTest : public BlocksTest {
 protected:
  void SetUp() override {
    BlocksTest::SetUp();
    food = player->AddComponent<FoodManager>();
    health = player->AddComponent<HealthManager>();
    Frame();
  }
  FoodManager* food = nullptr;
  HealthManager* health = nullptr;
};

TEST_F(EatingTest, FoodFillsTheBarUpToTwentyWhereverTheTapLands) {
  Food apple;
  apple.name = "Crab Apple";
  apple.food_amount = 4;
  HarmingFood flesh;
  flesh.name = "Bad Meat";
  flesh.food_amount = 4;
  flesh.damage = 3;
  struct Case {
    const Food* eaten;
    int foodBefore;
    int foodAfter;
    int healthAfter;
    int left;  // of 5 in hand
  } cases[] = {
      {&apple, 18, 20, 20, 4},                           // not 22
      {&apple, 10, 14, 20, 4}, {&apple, 20, 20, 20, 5},  // full: nothing eaten
      {&flesh, 12, 16, 17, 4},                           // harmful food also hurts
      {&flesh, 20, 20, 20, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eaten->name + " at " + std::to_string(c.foodBefore));
    food->player_food = c.foodBefore;
    health->player_health = 20;
    Hold(c.eaten, 5);
    hand->Update();  // no touch this frame: nothing happens
    EXPECT_EQ(food->player_food, c.foodBefore);
    // A touch far out of reach, as the pointer path delivers it.
    engine::Entity* cam = scene.CreateEntity("Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({30, 30, -10});
    cam->AddComponent<engine::Camera>();
    engine::Input::InjectPointerDown(5, 5);
    Frame();
    engine::Input::InjectPointerUp();
    Frame();
    scene.Destroy(cam);
    Frame();
    EXPECT_EQ(food->player_food, c.foodAfter);
    EXPECT_EQ(health->player_health, c.healthAfter);
    EXPECT_EQ(slot->amount, c.left);
  }
}

}  // namespace
}  // namespace blocks_test
