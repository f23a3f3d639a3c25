/*
 * Runs an Animator over small JSON controllers written to a scratch folder and checks the chosen
 * state and the pose of the child entity after each frame. A test writes a controller, builds a
 * body with an arm, then alternates parameter calls with Frame, since bools and triggers act only
 * when a frame runs. Resources, Time and the active scene are shared by the whole process, so the
 * fixture sets them up and puts them back around each test.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("brumora-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Animations");
    Resources::SetRoot(root.string());
    Time::Reset();
    scene = std::make_unique<Scene>("Test");
    Scene::SetActive(scene.get());
  }
  void TearDown() override {
    // The active pointer is cleared before the scene is freed, so it never points at a dead scene.
    Scene::SetActive(nullptr);
    scene.reset();
    Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
    std::filesystem::remove_all(root);
    Time::Reset();
  }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Load follows.
    std::ofstream(root / "Animations" / (name + ".json")) << text;
  }
  Animator* Make(const std::string& path) {
    Entity* body = scene->CreateEntity("Body");
    arm = scene->CreateEntity("Arm", body);
    // The rest pose differs from the values of the tracks: y is 0.2 here and 1 in Swing, so a
    // return to rest can be told from a pose left behind.
    arm->SetLocalPosition({0.1f, 0.2f, 0});
    auto* a = body->AddComponent<Animator>();
    a->controller = Resources::Load<AnimatorController>(path);
    return a;
  }
  void Frame(float dt = 0.1f) { frames.Frame(scene.get(), dt); }

  std::filesystem::path root;
  std::unique_ptr<Scene> scene;
  FrameRunner frames;
  Entity* arm = nullptr;
};

constexpr const char* kController = R"({
  "defaultState": "Idle",
  "states": {
    "Idle": {"length": 1, "tracks": []},
    "Swing": {"length": 1, "loop": true,
              "tracks": [{"path": "Arm", "keys": [[0, 0], [0.5, 90], [1, 0]]},
                         {"path": "Arm", "property": "y", "keys": [[0, 1], [1, 1]]}]},
    "Hit": {"length": 0.3, "loop": false, "tracks": [{"path": "Arm", "keys": [[0, 45], [0.3, 45]]}]}
  },
  "transitions": [
    {"from": "Any", "to": "Hit", "trigger": "Hit"},
    {"from": "Hit", "to": "Idle", "atEnd": true},
    {"from": "Idle", "to": "Swing", "when": {"Swing": true}},
    {"from": "Swing", "to": "Idle", "when": {"Swing": false}}
  ]})";

TEST_F(AnimatorTest, BoolsAndTriggersChooseStatesThatPoseTheParts) {
  Write("Test", kController);
  Animator* a = Make("Animations/Test");
  ASSERT_NE(a->controller, nullptr) << Resources::LastError("Animations/Test");
  Frame();
  EXPECT_EQ(a->currentState(), "Idle");

  a->SetBool("Swing", true);
  Frame(0.1f);  // enters Swing at time 0
  EXPECT_EQ(a->currentState(), "Swing");
  // Time in Swing is now 0.25, so the angle is 90 * 0.25 / 0.5 = 45. The y track replaces the rest
  // value instead of adding to it, giving 1 and not 1.2.
  Frame(0.25f);
  EXPECT_NEAR(arm->localEulerAngles().z, 45, 1e-3);  // halfway up the first line
  EXPECT_NEAR(arm->localPosition().y, 1, 1e-6);

  a->SetBool("Swing", false);
  Frame();
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_NEAR(arm->localEulerAngles().z, 0, 1e-6);  // back at rest
  EXPECT_NEAR(arm->localPosition().y, 0.2f, 1e-6);

  // A trigger is taken once, and a state that ends hands back by itself.
  a->SetTrigger("Hit");
  Frame();
  EXPECT_EQ(a->currentState(), "Hit");
  EXPECT_NEAR(arm->localEulerAngles().z, 45, 1e-3);
  Frame(0.2f);
  EXPECT_EQ(a->currentState(), "Hit");
  // Time in Hit goes from 0.2 to 0.4, past its length of 0.3, so the atEnd transition fires.
  Frame(0.2f);
  EXPECT_EQ(a->currentState(), "Idle");
  // A trigger still set would send Idle back to Hit here through the Any transition.
  Frame();
  EXPECT_EQ(a->currentState(), "Idle");

  // Play switches at once, without a frame and although the Swing bool is false.
  a->Play("Swing");
  EXPECT_EQ(a->currentState(), "Swing");
  a->Play("NoSuchState");  // logged, nothing changes
  EXPECT_EQ(a->currentState(), "Swing");
}

TEST_F(AnimatorTest, BrokenControllersAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"NoStates", R"({"states": {}})"},
      {"BadDefault", R"({"defaultState": "X", "states": {"A": {}}})"},
      {"BadTransition", R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B"}]})"},
      {"BadKey", R"({"states": {"A": {"tracks": [{"path": "", "keys": [[0]]}]}}})"},
      {"BadProperty", R"({"states": {"A": {"tracks": [{"property": "colour"}]}}})"},
      {"NotJson", "{"},
  };
  for (const auto& [name, text] : cases) {
    // Each case has a file name of its own, so no load can be answered by the result of another.
    Write(name, text);
    EXPECT_EQ(Resources::Load<AnimatorController>(std::string("Animations/") + name), nullptr)
        << name;
  }
}

TEST_F(AnimatorTest, ThePlayersControllerHasEveryState) {
  Resources::SetRoot(std::string(BRUMORA_TEST_ASSETS) + "/resources");
  const auto* c = Resources::Load<AnimatorController>("Animations/Player");
  ASSERT_NE(c, nullptr) << Resources::LastError("Animations/Player");
  for (const char* s : {"Idle", "RunLeft", "RunRight", "DestroyLeft", "DestroyRight", "FightLeft",
                        "FightRight", "Sleep", "DeathAnim"})
    EXPECT_NE(c->FindState(s), nullptr) << s;
}

}  // namespace
