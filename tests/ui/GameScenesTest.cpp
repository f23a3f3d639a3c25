/*
 * Loads the game's own scene files in this process, steps them frame by frame and checks that
 * their objects find one another; a last test walks the JSON resources for names the code must
 * know. Resource root, clock, screen size, input and active scene are global, so the fixture sets
 * or clears them around a test. A scene test calls Load before Frames, then looks things up by
 * name, by path or through static pointers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/PlayerManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/EventSystem.h"
#include "ui/BrumoraMessageBox.h"
#include "ui/PopupManager.h"
#include "camera/SmoothCamera2D.h"
#include "camera/ZoomCamera.h"
#include "camera/ZoomCheckbox.h"

namespace uitest {
namespace {

using namespace engine;

// The real scene files, with everything this folder puts in them.
class GameScenesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    Time::Reset();
    Screen::SetSize(1280, 720);
    Input::Reset();
  }
  // The active scene is cleared before the scene is freed, so nothing that runs during its
  // destruction finds it as the active one.
  void TearDown() override {
    Scene::SetActive(nullptr);
    scene.reset();
  }
  // The scene goes into a member because ASSERT_NE returns without a value and so needs a void
  // function.
  void Load(const char* name) {
    std::string error;
    scene = LoadScene(name, error);
    ASSERT_NE(scene, nullptr) << error;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) frames.Frame(scene.get(), Time::deltaTime);
  }
  std::unique_ptr<Scene> scene;
  FrameRunner frames;
};

TEST_F(GameScenesTest, GameSceneHasTheCameraTheZoomViewAndTheNotices) {
  Load("Brumora");
  Frames(1);
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  auto* follow = main->GetComponent<SmoothCamera2D>();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(follow->target.get(), PlayerManager::player.get());
  ASSERT_NE(ZoomCamera::zoomCamera.get(), nullptr);
  // The pointer is static, so its owner is compared with the object of this scene: one left by
  // another scene would not match.
  EXPECT_EQ(ZoomCamera::zoomCamera->entity(), scene->Find("Zoom Camera"));
  EXPECT_FALSE(ZoomCamera::zoomCamera->zoomCameraTexture->activeSelf());
  ASSERT_NE(PopupManager::popup_manager.get(), nullptr);
  EXPECT_EQ(PopupManager::popup_manager->scene(), scene.get());
  EXPECT_NE(scene->Find("MessageBox")->GetComponent<BrumoraMessageBox>()->MessageBoxWindow,
            nullptr);
  auto* checkbox =
      scene->FindPath("Canvas/SettingsWindow/ZoomCheckbox")->GetComponent<ZoomCheckbox>();
  checkbox->IsOn(true);
  EXPECT_TRUE(ZoomCamera::zoomCamera->isEnabled);

  // The camera comes to rest over the player, held in the air, and the sky
  // fills the view.
  PlayerManager::player->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::kKinematic);
  PlayerManager::player->SetPosition({4, 3, 0});
  Frames(180);
  EXPECT_NEAR(main->entity()->position().x, 4, 1e-3);
  EXPECT_NEAR(main->entity()->position().y, 3, 1e-3);
  // Compared exactly: following must leave the camera's depth alone, not take over the player's z
  // of 0.
  EXPECT_EQ(main->entity()->position().z, -10);
  auto* sky = scene->FindPath("Main Camera/Background")->GetComponent<SpriteRenderer>();
  EXPECT_NEAR(sky->bounds().width, main->ViewRect().width, 1e-3);
  EXPECT_NEAR(sky->bounds().height, main->ViewRect().height, 1e-3);
}

// No frame is stepped here, so the manager has to set its static pointer while the scene loads.
TEST_F(GameScenesTest, MenuSceneHasTheNotices) {
  Load("Main");
  ASSERT_NE(PopupManager::popup_manager.get(), nullptr);
  EXPECT_EQ(PopupManager::popup_manager->scene(), scene.get());
}

// Every module lists its classes and button operations by hand: one forgotten
// line would leave a template that cannot load or a button that does nothing.
TEST_F(GameScenesTest, EveryComponentAndButtonOperationTheAssetsNameIsRegistered) {
  const std::filesystem::path root = Resources::root();
  int components = 0;
  int buttons = 0;
  // A std::function captured by reference lets the lambda call itself. Its last two loops run for
  // values of every kind, relying on AsArray and AsObject to give nothing for the others; they
  // reach component lists nested at deeper levels.
  std::function<void(const JsonValue&, const std::string&)> walk = [&](const JsonValue& v,
                                                                        const std::string& file) {
    if (const JsonValue* list = v.Find("components")) {
      for (const JsonValue& c : list->AsArray()) {
        const std::string& type = c.Find("type") ? c.Find("type")->AsString() : std::string();
        ++components;
        EXPECT_NE(ComponentRegistry::Find(type), nullptr) << file << ": " << type;
        if (type != "ButtonAction") continue;
        ++buttons;
        const std::string& call = c.Find("call") ? c.Find("call")->AsString() : std::string();
        EXPECT_TRUE(ButtonAction::IsKnown(call)) << file << ": " << call;
      }
    }
    for (const JsonValue& element : v.AsArray()) walk(element, file);
    for (const auto& [key, member] : v.AsObject()) walk(member, file);
  };
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    // A file a/b.json below the root becomes a/b, the form of name ReadJson takes.
    std::string path = std::filesystem::relative(entry.path(), root).replace_extension().string();
    std::string error;
    const std::optional<JsonValue> json = Resources::ReadJson(path, error);
    ASSERT_TRUE(json) << error;
    walk(*json, path);
  }
  // Lower bounds, so new assets do not break them; without them an empty root or a renamed key
  // would leave nothing to check and pass.
  EXPECT_GT(components, 100);
  EXPECT_GT(buttons, 10);
}

}  // namespace
}  // namespace uitest
