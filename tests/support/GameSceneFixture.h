#pragma once

// The real game scene ("Brumora") on a world file in a fresh data directory,
// played with the engine's frame runner: frames, seconds of game time, taps
// on interface elements, and leaving and opening the world again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/WorldTestSupport.h"

class GameSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    engine::Screen::SetSize(1280, 720);
    engine::Input::Reset();
  }
  void TearDown() override { Close(); }

  // Writes the world as world 0 and opens it; its first frames run.
  void Open(const std::string& worldText = StartingWorldText()) {
    files.Write("_WorldData_0.dat", worldText);
    Reopen();
  }
  // Opens world 0 as the file now holds it.
  void Reopen() {
    Close();
    engine::Time::Reset();
    engine::Input::Reset();
    std::string error;
    scene = engine::LoadScene("Brumora", error);
    ASSERT_TRUE(scene) << error;
    engine::Scene::SetActive(scene.get());
    Frames(2);
  }
  void Close() {
    scene.reset();
    engine::Scene::SetActive(nullptr);
    runner.Reset();
  }

  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) runner.Frame(scene.get(), dt);
  }
  void Seconds(float s, float dt = 1.0f / 60.0f) { Frames(int(s / dt + 0.5f), dt); }

  engine::Entity* Ui(const std::string& path) const {
    engine::Entity* e = scene->FindPath("Canvas/" + path);
    EXPECT_NE(e, nullptr) << path;
    return e;
  }
  // Press and release on the middle of an element, as a finger does.
  void Tap(engine::Entity* element) {
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->activeInHierarchy()) << element->name() << " is hidden";
    const engine::Vector2 p = element->GetComponent<engine::RectTransform>()->ScreenCenter();
    engine::Input::InjectPointerDown(p.x, p.y);
    Frames(1);
    engine::Input::InjectPointerUp();
    Frames(1);
  }
  void Tap(const std::string& path) { Tap(Ui(path)); }
  std::string TextOf(const std::string& path) const {
    engine::Entity* e = Ui(path);
    const auto* t = e ? e->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label>";
  }

  WorldTestDir files;
  std::unique_ptr<engine::Scene> scene;
  engine::FrameRunner runner;
};
