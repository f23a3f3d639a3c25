#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/FrameRunner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;
std::string g_nextLabel = "r";  // label of the next Recorder made (Awake runs inside AddComponent)

class Recorder : public Component {
 public:
  std::string label = g_nextLabel;
  void Awake() override { g_events.push_back(label + ".Awake"); }
  void Start() override { g_events.push_back(label + ".Start"); }
  void Update() override { g_events.push_back(label + ".Update"); }
  void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

class Idle : public Component {};

// Makes a new Recorder during its own Update, once.
class Spawner : public Component {
 public:
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    Entity* e = scene()->CreateEntity("child");
    g_nextLabel = "late";
    e->AddComponent<Recorder>();
    g_nextLabel = "r";
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    g_events.clear();
  }
  void RunFrame(Scene& scene) { frames.Frame(&scene, 1.0f / 60.0f); }
  FrameRunner frames;
};

TEST_F(LifecycleTest, AwakeAtCreationStartBeforeFirstUpdateOfNextFrame) {
  Scene scene("Test");
  Entity* e = scene.CreateEntity("a");
  e->AddComponent<Recorder>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake"}));
  RunFrame(scene);
  RunFrame(scene);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
  Scene scene("Test");
  scene.CreateEntity("spawner")->AddComponent<Spawner>();
  RunFrame(scene);  // spawner starts and spawns
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake"}));
  RunFrame(scene);
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, InactiveComponentsWaitForStartAndSkipUpdate) {
  Scene scene("Test");
  Entity* e = scene.CreateEntity("a");
  e->SetActive(false);
  e->AddComponent<Recorder>();
  RunFrame(scene);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake"}));
  e->SetActive(true);
  RunFrame(scene);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  Scene scene("Test");
  Entity* parent = scene.CreateEntity("parent");
  Entity* child = scene.CreateEntity("child", parent);
  child->AddComponent<Recorder>()->label = "child";
  Ref<Entity> parentRef(parent), childRef(child);
  RunFrame(scene);
  g_events.clear();

  scene.Destroy(parent);
  // Later code in the same frame still sees both.
  EXPECT_TRUE(parentRef);
  EXPECT_EQ(scene.Find("child"), child);
  EXPECT_TRUE(child->destroyPending());
  frames.Update(&scene, 1.0f / 60.0f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"child.Update"}));

  frames.End(&scene);
  EXPECT_EQ(g_events, (std::vector<std::string>{"child.Update", "child.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.Find("parent"), nullptr);
  EXPECT_EQ(scene.Find("child"), nullptr);
  EXPECT_EQ(scene.entityCount(), 0u);
  // Destroying twice, or a stale entity, is harmless.
  scene.Destroy(parentRef.get());
  RunFrame(scene);
}

TEST_F(LifecycleTest, DestroyingManySiblingsKeepsTheRestInOrder) {
  Scene scene("Test");
  Entity* blocks = scene.CreateEntity("Blocks");
  std::vector<Entity*> made;
  for (int i = 0; i < 10; ++i) made.push_back(scene.CreateEntity(std::to_string(i), blocks));
  for (int i = 0; i < 10; i += 3) scene.Destroy(made[size_t(i)]);
  RunFrame(scene);
  std::string order;
  for (const auto& c : blocks->children()) order += c->name();
  EXPECT_EQ(order, "124578");
}

TEST_F(LifecycleTest, IdleComponentsAreNotVisitedEachFrame) {
  static_assert((Component::HooksOf<Idle>() & kHookUpdate) == 0);
  static_assert((Component::HooksOf<Recorder>() & kHookUpdate) != 0);
  static_assert((Component::HooksOf<Spawner>() & kHookUpdate) != 0);
}

TEST_F(LifecycleTest, SceneTeardownDestroysEverythingOnce) {
  {
    Scene scene("Test");
    g_nextLabel = "a";
    scene.CreateEntity("a")->AddComponent<Recorder>();
    g_nextLabel = "b";
    scene.CreateEntity("b", scene.Find("a"))->AddComponent<Recorder>();
    g_nextLabel = "r";
  }
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnDestroy", "b.OnDestroy"}));
}

TEST(TransformTest, WorldPositionFollowsParentRotationAndScale) {
  Scene scene("Test");
  Entity* parent = scene.CreateEntity("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  Entity* child = scene.CreateEntity("child", parent);
  child->SetLocalPosition({1, 0, 0.5f});
  const Vector3 p = child->position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 0.5, 1e-5);

  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-5);
  EXPECT_NEAR(child->position().y, 0, 1e-5);

  // Re-parenting keeps the world position.
  Entity* other = scene.CreateEntity("other");
  other->SetLocalPosition({-3, 4, 0});
  child->SetPosition({5, 5, 0});
  child->SetParent(other);
  EXPECT_NEAR(child->position().x, 5, 1e-5);
  EXPECT_NEAR(child->position().y, 5, 1e-5);
  EXPECT_EQ(other->GetChild(0), child);
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST(SceneFindTest, FindsByExactNameAndPath) {
  Scene scene("Test");
  Entity* canvas = scene.CreateEntity("Canvas");
  Entity* bar = scene.CreateEntity("Hotbar", canvas);
  scene.CreateEntity("Slot 0", bar);
  EXPECT_EQ(scene.Find("Hotbar"), bar);
  EXPECT_EQ(scene.Find("hotbar"), nullptr);
  EXPECT_EQ(scene.FindPath("Canvas/Hotbar/Slot 0"), bar->GetChild(0));
  EXPECT_EQ(canvas->Find("Hotbar/Slot 0"), bar->GetChild(0));
  EXPECT_EQ(scene.FindPath("Canvas/Nothing"), nullptr);
}

}  // namespace
