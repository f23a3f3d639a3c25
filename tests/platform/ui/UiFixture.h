#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::test {

// A scene with one unscaled canvas on an 800 x 600 screen, frames in the
// engine's order, and the pointer moves that touch the interface.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    Input::Reset();
    Scene::SetActive(&scene);
    canvas = scene.CreateEntity("Canvas");
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override { Scene::SetActive(nullptr); }

  // An element at a screen rectangle (pixels, y down) under parent, with an image.
  Entity* Box(const std::string& name, Rect screen, Entity* parent = nullptr) {
    Entity* e = scene.CreateEntity(name, parent ? parent : canvas);
    auto* r = e->AddComponent<RectTransform>();
    r->pivot = {0, 1};
    r->sizeDelta = {screen.width, screen.height};
    r->SetScreenPosition({screen.x, screen.y});
    e->AddComponent<Image>();
    return e;
  }

  void Frame() { frames.Frame(&scene, 1.0f / 60.0f); }
  void Down(Vector2 p) {
    Input::InjectPointerDown(p.x, p.y);
    Frame();
  }
  void MoveTo(Vector2 p) {
    Input::InjectPointerMove(p.x, p.y);
    Frame();
  }
  void Up() {
    Input::InjectPointerUp();
    Frame();
  }
  void Tap(Vector2 p) {
    Down(p);
    Up();
  }
  // A real drag: press, moves in steps, release.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Down(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
    Up();
  }
  EventSystem& events() { return EventSystem::Of(scene); }

  Scene scene{"UI"};
  Entity* canvas = nullptr;
  FrameRunner frames;
};

}  // namespace engine::test
