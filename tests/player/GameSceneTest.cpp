/*
 * Loads the game's scene file and checks that the references between the player, its health and
 * food displays, the control settings and the day clock are filled in. Most checks only look at
 * what loading produced; one changes the control dropdown to see that its listener is connected.
 * The scene is made active before the managers are fetched, because those lookups take no scene
 * argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PlayerManager.h"
#include "world/LoadWorld.h"
#include "platform/core/Entity.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "player/FoodManager.h"
#include "player/GoSleep.h"
#include "player/HealthManager.h"
#include "player/SleepScript.h"
#include "player/TypeControlManager.h"
#include "simulation/DayCycle.h"

namespace {

using namespace engine;

// The game scene file as shipped: the player's interface is wired to it.
TEST(PlayerGameSceneTest, ThePlayerIsWiredToItsInterface) {
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  Time::Reset();
  Screen::SetSize(1280, 720);
  Input::Reset();
  std::string error;
  std::unique_ptr<Scene> scene = LoadScene("Brumora", error);
  ASSERT_NE(scene, nullptr) << error;
  Scene::SetActive(scene.get());

  HealthManager* health = HealthManager::Of();
  FoodManager* food = FoodManager::Of();
  ASSERT_TRUE(health && food);
  ASSERT_EQ(health->hearths.size(), 10u);
  ASSERT_EQ(food->food_list.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_NE(health->hearths[i].get(), nullptr) << i;
    EXPECT_NE(food->food_list[i].get(), nullptr) << i;
  }
  // The death screen must exist but start hidden.
  ASSERT_NE(health->DeathScreen.get(), nullptr);
  EXPECT_FALSE(health->DeathScreen->activeSelf());
  EXPECT_NE(health->keep_items_toggle.get(), nullptr);
  EXPECT_NE(health->damage_sound, nullptr);

  Entity* dropdown = scene->FindPath("Canvas/SettingsWindow/ControlType");
  ASSERT_NE(dropdown, nullptr);
  auto* controls = dropdown->GetComponent<TypeControlManager>();
  ASSERT_NE(controls, nullptr);
  EXPECT_TRUE(controls->ArrowLeft && controls->ArrowRight && controls->Joystick);
  EXPECT_EQ(scene->Find("World")->GetComponent<LoadWorld>()->control_dropdown.get(), dropdown);
  // Setting the value notifies the control manager, which swaps the arrows for the joystick
  // without a frame being run.
  dropdown->GetComponent<Dropdown>()->SetValue(1);
  EXPECT_TRUE(controls->Joystick->activeSelf());
  EXPECT_FALSE(controls->ArrowLeft->activeSelf());

  auto* clock = scene->Find("Directional Light")->GetComponent<DayCycle>();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(PlayerManager::player->GetComponent<SleepScript>()->Daycontrol.get(), clock);
  // Cleared before the unique_ptr destroys the scene, so the active pointer is not left dangling.
  Scene::SetActive(nullptr);
}

}  // namespace
