/*
 * Loads the game's scenes, or builds small ones by hand, and checks the services that scene
 * components register in static handles such as PlayerManager::player and
 * GameDatabase::gameDatabase. The tests read the handles through get(), which must give null once
 * the scene or entity behind them is gone, and the new object once another registers. Loaded
 * scenes are owned by the test through a unique_ptr. Three tests build their scene on the stack,
 * and two of those make it active themselves. The last two tests cover the frame settings and the
 * pointer test, which also depend on state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataFixture.h"
#include "data/GUITouchingManager.h"
#include "data/GameDatabase.h"
#include "data/GameManager.h"
#include "data/PlayerManager.h"
#include "platform/app/AppSettings.h"
#include "platform/app/FrameRunner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

class SceneServicesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { datatest::UseGameAssets(); }
  // Runs after the test body's locals, its scene among them, have been destroyed, so the next test
  // does not begin with this one's scene still set as active.
  void TearDown() override { engine::Scene::SetActive(nullptr); }

  // Returns null after recording a failure that does not stop the test, so each caller asserts the
  // result itself. ASSERT_NE cannot be used in here because it returns without a value.
  std::unique_ptr<engine::Scene> Load(const std::string& name) {
    std::string error;
    auto scene = engine::LoadScene(name, error);
    EXPECT_NE(scene, nullptr) << error;
    return scene;
  }
};

TEST_F(SceneServicesTest, TheGameSceneHasWhatTheGameLooksUp) {
  auto scene = Load("Brumora");
  ASSERT_NE(scene, nullptr);
  for (const char* name : {"Blocks", "Liquids", "Mobs", "DroppedItems", "AdditionalContent",
                           "Canvas", "DraggedItem", "Directional Light", "Main Camera"})
    EXPECT_NE(scene->Find(name), nullptr) << name;
  // The lookup by name and the lookup by path must reach the same entity, which also pins
  // DraggedItem as a child of Canvas.
  EXPECT_EQ(scene->FindPath("Canvas/DraggedItem"), scene->Find("DraggedItem"));
  EXPECT_TRUE(scene->Find("Main Camera")->CompareTag("MainCamera"));
  EXPECT_EQ(scene->FindAllWithTag("Player").size(), 1u);

  // No frame has run since Load(), so the handles must be filled by loading alone.
  engine::Entity* player = PlayerManager::player.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->name(), "Player");
  EXPECT_EQ(player->layer(), 11);
  EXPECT_EQ(PlayerManager::playerManager.get(), player->GetComponent<PlayerManager>());
  EXPECT_NE(GameDatabase::gameDatabase.get(), nullptr);
  EXPECT_NE(GUITouchingManager::touchManager.get(), nullptr);
  EXPECT_NE(GameDatabase::gameDatabase->FindItemByName("Chest"), nullptr);
}

// The break, pick-up and attack sounds share the player's one audio source.
TEST_F(SceneServicesTest, PlayerSoundsAreOneShotsOnThePlayersSource) {
  auto scene = Load("Brumora");
  ASSERT_NE(scene, nullptr);
  PlayerManager* manager = PlayerManager::playerManager.get();
  auto* source = PlayerManager::player->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(manager->breakSound, nullptr);
  ASSERT_NE(manager->pickUpSound, nullptr);
  // Were the two clips the same, the check after playPickUpSound() would pass even if that call
  // played nothing.
  EXPECT_NE(manager->breakSound, manager->pickUpSound);
  manager->playBreakSound();
  EXPECT_EQ(source->lastOneShot(), manager->breakSound);
  manager->playPickUpSound();
  EXPECT_EQ(source->lastOneShot(), manager->pickUpSound);
  const auto* attack = engine::Resources::Load<engine::AudioClip>("Sounds/zombie_attack");
  manager->playSoundEffect(attack);
  EXPECT_EQ(source->lastOneShot(), attack);
  // Three calls make three one-shots. The zero below shows that none of them went through the
  // source's ordinary playback, which is counted apart.
  EXPECT_EQ(source->oneShotsStarted(), 3);
  EXPECT_EQ(source->playsStarted(), 0);
}

// Leaving a world and opening another registers the new scene's services, not
// the ones destroyed with the old scene.
TEST_F(SceneServicesTest, EachVisitOfTheGameSceneRegistersItsOwnServices) {
  auto first = Load("Brumora");
  ASSERT_NE(first, nullptr);
  // Destroying the scene must empty the handles at once, before another scene loads and could hide
  // a stale pointer by overwriting it.
  first.reset();
  EXPECT_EQ(PlayerManager::player.get(), nullptr);
  EXPECT_EQ(PlayerManager::playerManager.get(), nullptr);
  EXPECT_EQ(GameDatabase::gameDatabase.get(), nullptr);

  auto menu = Load("Main");
  ASSERT_NE(menu, nullptr);
  // The menu scene registers a catalogue of its own, so the game scene loaded after it has to take
  // over from a second destroyed service.
  GameDatabase* menuCatalogue = GameDatabase::gameDatabase.get();
  ASSERT_NE(menuCatalogue, nullptr);
  EXPECT_NE(menu->Find("Canvas"), nullptr);
  menu.reset();

  auto second = Load("Brumora");
  ASSERT_NE(second, nullptr);
  engine::Entity* newPlayer = PlayerManager::player.get();
  ASSERT_NE(newPlayer, nullptr);
  // The owning scene is compared, not the object's address: a new object may be given the address
  // of a freed one, so differing pointers would be no sound test.
  EXPECT_EQ(newPlayer->scene(), second.get());
  EXPECT_EQ(GameDatabase::gameDatabase->scene(), second.get());
}

TEST_F(SceneServicesTest, ASecondLiveInstanceDoesNotReplaceTheFirst) {
  engine::Scene scene("Twice");
  engine::Scene::SetActive(&scene);
  auto* first = scene.CreateEntity("Catalogue")->AddComponent<GameDatabase>();
  auto* second = scene.CreateEntity("Catalogue")->AddComponent<GameDatabase>();
  EXPECT_EQ(GameDatabase::gameDatabase.get(), first);
  // The second catalogue is not the registered one, yet it must still hold the same items as the
  // first.
  EXPECT_EQ(second->itemList, first->itemList);

  engine::Entity* player = scene.CreateEntity("Player");
  auto* manager = player->AddComponent<PlayerManager>();
  engine::Entity* stray = scene.CreateEntity("Stray");
  stray->AddComponent<PlayerManager>();
  // The stray manager sits on another entity, so both handles are checked: the player entity and
  // the component on it.
  EXPECT_EQ(PlayerManager::player.get(), player);
  EXPECT_EQ(PlayerManager::playerManager.get(), manager);

  // Once the first is destroyed, a new one takes the place.
  scene.Destroy(player);
  // Destruction waits for a frame, so one of zero length runs before the handle is read.
  engine::FrameRunner().Frame(&scene, 0);
  EXPECT_EQ(PlayerManager::player.get(), nullptr);
  engine::Entity* next = scene.CreateEntity("Player");
  next->AddComponent<PlayerManager>();
  EXPECT_EQ(PlayerManager::player.get(), next);
}

TEST_F(SceneServicesTest, GameManagerSetsFrameRateAndVSyncOnItsFirstFrame) {
  engine::Scene scene("Frames");
  auto* manager = scene.CreateEntity("GameManager")->AddComponent<GameManager>();
  // Set after the component is added but before any frame, so the manager has to read these fields
  // when its first frame runs.
  manager->target_framerate = 144;
  manager->vSyncCount = 0;
  // Shows that 144 was not already in force, so the check after the frame proves that the frame
  // applied it.
  EXPECT_NE(engine::AppSettings::TargetFrameRate(), 144);
  engine::FrameRunner().Frame(&scene, 1.0f / 60.0f);
  EXPECT_EQ(engine::AppSettings::TargetFrameRate(), 144);
  EXPECT_EQ(engine::AppSettings::VSyncCount(), 0);
}

TEST_F(SceneServicesTest, PointerOverAnInterfaceElement) {
  engine::Screen::SetSize(800, 600);
  engine::Input::Reset();
  engine::Scene scene("Touches");
  engine::Scene::SetActive(&scene);
  auto* touches = scene.CreateEntity("GUITouchingManager")->AddComponent<GUITouchingManager>();
  engine::Entity* canvas = scene.CreateEntity("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Entity* button = scene.CreateEntity("Button", canvas);
  auto* rect = button->AddComponent<engine::RectTransform>();
  // Placed by this corner at (0, 0), the 100 by 100 button covers 0 to 100 on both axes: (50, 50)
  // is inside, (150, 50) misses in x and (50, 150) misses in y.
  rect->pivot = {0, 1};
  rect->sizeDelta = {100, 100};
  rect->SetScreenPosition({0, 0});
  auto* image = button->AddComponent<engine::Image>();

  struct Case {
    float x, y;
    bool over;
  };
  for (const Case& c : {Case{50, 50, true}, Case{150, 50, false}, Case{50, 150, false}}) {
    engine::Input::InjectPointerMove(c.x, c.y);
    // The injected move is taken up when an input frame begins, so this call has to come between
    // the injection and the question.
    engine::Input::BeginFrame();
    EXPECT_EQ(touches->IsPointerOverUIObject(), c.over) << c.x << "," << c.y;
  }
  // A picture that lets touches through is not in the way.
  image->raycastTarget = false;
  EXPECT_FALSE(touches->IsPointerOverUIObject());
  engine::Input::Reset();
}

}  // namespace
