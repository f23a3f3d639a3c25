// The engine's frame, pinned: what runs in which order, and how the fixed
// physics steps fall within frames of any length.

#include "platform/app/FrameRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class Phases : public Component {
 public:
  std::string label = "a";
  int fixedSteps = 0;
  void Start() override { g_log.push_back(label + ".Start"); }
  void FixedUpdate() override {
    ++fixedSteps;
    g_log.push_back(label + ".FixedUpdate");
  }
  void Update() override { g_log.push_back(label + ".Update"); }
  void LateUpdate() override { g_log.push_back(label + ".LateUpdate"); }
  void OnMouseDown() override { g_log.push_back(label + ".OnMouseDown"); }
  void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

class FrameRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Screen::SetSize(800, 600);
    Scene::SetActive(&scene);
    g_log.clear();
  }
  void TearDown() override {
    Scene::SetActive(nullptr);
    Input::Reset();
  }
  Scene scene{"Frames"};
  FrameRunner frames;
};

TEST_F(FrameRunnerTest, OneFrameRunsInTheEnginesOrder) {
  Entity* camera = scene.CreateEntity("Main Camera");
  camera->SetTag("MainCamera");
  camera->SetPosition({0, 0, -10});
  camera->AddComponent<Camera>();
  Entity* block = scene.CreateEntity("Block");
  block->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto* phases = block->AddComponent<Phases>();
  phases->Invoke("Tick", 0.02f, [] { g_log.push_back("a.timer"); });
  frames.Frame(&scene, 0.02f);  // the first frame starts it
  g_log.clear();

  scene.CreateEntity("New")->AddComponent<Phases>()->label = "new";
  Input::InjectPointerDown(400, 300);  // the middle of the screen: the block
  frames.Update(&scene, 0.05f);
  // Input, the fixed steps of the frame (the new component has not started),
  // Start of new components, Update, due timers, LateUpdate.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnMouseDown", "a.FixedUpdate", "a.FixedUpdate",
                                             "new.Start", "a.Update", "new.Update", "a.timer",
                                             "a.LateUpdate", "new.LateUpdate"}));
  EXPECT_DOUBLE_EQ(Time::time, double(0.02f));

  // Destruction asked for during the frame takes effect at its end; then game
  // time moves on by the frame's length.
  scene.Destroy(block);
  EXPECT_EQ(g_log.back(), "new.LateUpdate");
  frames.End(&scene);
  EXPECT_EQ(g_log.back(), "a.OnDestroy");
  EXPECT_DOUBLE_EQ(Time::time, double(0.02f) + double(0.05f));
  EXPECT_EQ(Time::frameCount, 2);
}

// Steps of 0.02 s: a frame runs those that end within it, and what is left
// over carries into the next frame, however short or long the frames are.
TEST_F(FrameRunnerTest, FixedStepsCatchUpWithTheFrames) {
  struct Case {
    const char* what;
    std::vector<float> frames;
    std::vector<int> steps;
  } cases[] = {
      {"short frames", {0.01f, 0.01f, 0.01f, 0.01f}, {0, 1, 0, 1}},
      {"frames a step and a half long", {0.03f, 0.03f, 0.03f}, {1, 2, 1}},
      {"a long frame, then a short one", {0.25f, 0.01f}, {12, 1}},
      {"a frame that takes no time", {0.0f, 0.02f}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Time::Reset();
    Scene fresh("Steps");
    FrameRunner runner;
    auto* phases = fresh.CreateEntity("Body")->AddComponent<Phases>();
    runner.Frame(&fresh, 0);  // starts it, no time passes
    std::vector<int> steps;
    for (float dt : c.frames) {
      const int before = phases->fixedSteps;
      runner.Frame(&fresh, dt);
      steps.push_back(phases->fixedSteps - before);
    }
    EXPECT_EQ(steps, c.steps);
  }

  // A runner that starts late in the game does not replay the steps before it.
  Time::time = 100;
  Scene late("Late");
  FrameRunner runner;
  auto* phases = late.CreateEntity("Body")->AddComponent<Phases>();
  runner.Frame(&late, 0);
  runner.Frame(&late, 0.03f);
  EXPECT_EQ(phases->fixedSteps, 1);
}

}  // namespace
