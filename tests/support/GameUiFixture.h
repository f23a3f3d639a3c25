#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

using namespace engine;

// A game-like scene on a 1280 x 720 screen: a main camera at (0, 0, -10) of
// size 5, an unscaled "Canvas", the game's real assets, and frames stepped in
// the engine's order with a fixed frame time.
class GameUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    Time::Reset();
    Screen::SetSize(1280, 720);
    Input::Reset();
    scene = std::make_unique<Scene>("Brumora");
    Scene::SetActive(scene.get());
    Entity* cam = scene->CreateEntity("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    canvas = scene->CreateEntity("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    Scene::SetActive(nullptr);
    scene.reset();
    Input::Reset();
    Time::Reset();
  }

  Entity* Spawn(const std::string& path, Entity* parent = nullptr) {
    const EntityTemplate* tmpl = Resources::Load<EntityTemplate>(path);
    EXPECT_NE(tmpl, nullptr) << Resources::LastError(path);
    if (!tmpl) return nullptr;
    return Instantiate(*tmpl, tmpl->position(), tmpl->rotation(), parent, scene.get());
  }

  void Frame(float dt = 1.0f / 60.0f) { frames.Frame(scene.get(), dt); }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  // A tap on the middle of an interface element.
  void Tap(Entity* element) {
    const Vector2 p = element->GetComponent<RectTransform>()->ScreenCenter();
    Input::InjectPointerDown(p.x, p.y);
    Frame();
    Input::InjectPointerUp();
    Frame();
  }

  std::unique_ptr<Scene> scene;
  Camera* camera = nullptr;
  Entity* canvas = nullptr;
  FrameRunner frames;
};

}  // namespace uitest
