/*
 * Runs small scenes frame by frame and checks the order of component hooks, the moment destruction
 * takes effect, and how transforms and name lookups behave. Recorder components append
 * "label.Hook" strings to one global list, which the fixture empties before each of its tests and
 * which the tests compare with an expected sequence. A test can run a whole frame or call its
 * Update and End halves apart, to look at the scene in between. The list outlives the scenes, so
 * it can still be read once a scene has been torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
// Label of the next Recorder made (Awake runs inside AddComponent). A pointer:
// GCC 12 at -O3 warns falsely (-Wrestrict) on assigning literals to a global string.
const char* g_nextLabel = "r";

// The label is copied from g_nextLabel during construction, so that the Awake event already
// carries it. A label assigned after AddComponent returns is too late for Awake.
class Recorder : public Component {
 public:
  std::string label = g_nextLabel;
  // Called after the OnDestroy event is logged, so events it causes come later in the list. Empty
  // unless a test sets it.
  std::function<void()> whenDestroyed;  // what it does as it goes
  void Awake() override { g_events.push_back(label + ".Awake"); }
  void Start() override { g_events.push_back(label + ".Start"); }
  void Update() override { g_events.push_back(label + ".Update"); }
  void OnDestroy() override {
    g_events.push_back(label + ".OnDestroy");
    if (whenDestroyed) whenDestroyed();
  }
};

// Points g_nextLabel at the caller's string just for the AddComponent call. It must be set back
// before returning: the string may be a temporary, and the next Recorder would read a dangling
// pointer.
Recorder* AddRecorder(Entity* e, const std::string& label) {
  g_nextLabel = label.c_str();
  auto* r = e->AddComponent<Recorder>();
  g_nextLabel = "r";
  return r;
}

long Count(const std::string& event) {
  return std::count(g_events.begin(), g_events.end(), event);
}

// Overrides no hook, so its hook mask has no update bit.
class Idle : public Component {};

// Makes a new Recorder during its own Update, once.
class Spawner : public Component {
 public:
  bool spawned = false;
  void Update() override {
    // Without this guard the second frame would spawn another child and log a second late.Awake.
    if (spawned) return;
    spawned = true;
    AddRecorder(scene()->CreateEntity("child"), "late");
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is global like the event list, so both would otherwise carry over from the test
    // before.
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
  // Start runs once, in the same frame as the first Update and ahead of it; the second frame adds
  // just an Update.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
  Scene scene("Test");
  scene.CreateEntity("spawner")->AddComponent<Spawner>();
  RunFrame(scene);  // spawner starts and spawns
  // The child is awake as soon as it is made, but gets neither Start nor Update in the frame that
  // made it.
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
  // Being inactive does not hold back Awake, which ran inside AddComponent.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake"}));
  e->SetActive(true);
  RunFrame(scene);
  // Start was put off, not lost: it comes in the first frame after activation, followed by Update.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  Scene scene("Test");
  Entity* parent = scene.CreateEntity("parent");
  Entity* child = scene.CreateEntity("child", parent);
  // The Awake event was logged under the default label "r"; clearing the list below keeps it out
  // of the comparisons.
  child->AddComponent<Recorder>()->label = "child";
  // These turn false once their entity is gone, whereas the raw pointers must not be followed
  // after the frame's end.
  Ref<Entity> parentRef(parent), childRef(child);
  RunFrame(scene);
  g_events.clear();

  scene.Destroy(parent);
  // Later code in the same frame still sees both.
  EXPECT_TRUE(parentRef);
  EXPECT_EQ(scene.Find("child"), child);
  // Destroying the parent marks its child at once, though neither goes yet.
  EXPECT_TRUE(child->destroyPending());
  // Just the first half of the frame: a component about to go still gets its Update, and OnDestroy
  // waits for End.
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
  // Takes 0, 3, 6 and 9, which leaves 1, 2, 4, 5, 7 and 8. One-digit names let the joined string
  // show the order without separators.
  for (int i = 0; i < 10; i += 3) scene.Destroy(made[size_t(i)]);
  RunFrame(scene);
  std::string order;
  for (const auto& c : blocks->children()) order += c->name();
  EXPECT_EQ(order, "124578");
}

TEST_F(LifecycleTest, IdleComponentsAreNotVisitedEachFrame) {
  // The hook mask is worked out from the type at compile time, so a wrong one stops the build and
  // nothing is left to check at run time.
  static_assert((Component::HooksOf<Idle>() & kHookUpdate) == 0);
  static_assert((Component::HooksOf<Recorder>() & kHookUpdate) != 0);
  static_assert((Component::HooksOf<Spawner>() & kHookUpdate) != 0);
}

TEST_F(LifecycleTest, SceneTeardownDestroysEverythingOnce) {
  {
    // The inner block ends the scene before the list is compared. No frame runs, so there is no
    // Start, yet OnDestroy still comes, the parent's before the child's.
    Scene scene("Test");
    AddRecorder(scene.CreateEntity("a"), "a");
    AddRecorder(scene.CreateEntity("b", scene.Find("a")), "b");
  }
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnDestroy", "b.OnDestroy"}));
}

// However a component's destruction is asked for, it goes once and nothing
// freed is read again (these ran into freed memory under AddressSanitizer).
TEST_F(LifecycleTest, AComponentGoesOnceHoweverItsDestructionIsAskedFor) {
  struct Case {
    const char* what;
    std::function<void(Scene&, Entity*, Recorder* a, Recorder* b)> ask;
    // Whether the entity should go too; the expected count for a and the state of the reference
    // follow from it.
    bool entityGoes;
  } cases[] = {
      {"by its sibling's OnDestroy while their entity goes",
       [](Scene& scene, Entity* e, Recorder* a, Recorder* b) {
         // Runs during the flush, when b is already due to go with its entity. It copies b because
         // the parameter is gone by then.
         a->whenDestroyed = [&scene, b] { scene.DestroyComponent(b); };
         scene.Destroy(e);
       },
       true},
      {"twice in one frame",
       [](Scene& scene, Entity*, Recorder*, Recorder* b) {
         scene.DestroyComponent(b);
         scene.DestroyComponent(b);
       },
       false},
      {"and then for its entity",
       [](Scene& scene, Entity* e, Recorder*, Recorder* b) {
         scene.DestroyComponent(b);
         scene.Destroy(e);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_events.clear();
    Scene scene("Test");
    Entity* e = scene.CreateEntity("e");
    Recorder* a = AddRecorder(e, "a");
    Recorder* b = AddRecorder(e, "b");
    Ref<Entity> alive(e);
    RunFrame(scene);
    c.ask(scene, e, a, b);
    RunFrame(scene);
    // A second frame after the flush would show a component being destroyed again.
    RunFrame(scene);
    EXPECT_EQ(Count("b.OnDestroy"), 1);
    EXPECT_EQ(Count("a.OnDestroy"), c.entityGoes ? 1 : 0);
    EXPECT_EQ(bool(alive), !c.entityGoes);
    if (alive) {
      ASSERT_EQ(e->components().size(), 1u);
      EXPECT_EQ(e->components()[0].get(), a);
      // One update before the request and two after it: the sibling that stays is not disturbed.
      EXPECT_EQ(Count("a.Update"), 3);
    }
  }
}

// While the frame's destructions run, OnDestroy may destroy more, and make or
// add things under what is going: those go in the same flush, the rest lives on.
TEST_F(LifecycleTest, WhatOnDestroyMakesOrDestroysDuringTheFlushIsSettledInIt) {
  Scene scene("Test");
  Entity* doomed = scene.CreateEntity("doomed");
  Entity* child = scene.CreateEntity("child", doomed);
  Entity* other = scene.CreateEntity("other");
  AddRecorder(other, "other");
  Recorder* first = AddRecorder(doomed, "doomed");
  Recorder* last = AddRecorder(child, "child");
  bool lockedMeanwhile = false;
  first->whenDestroyed = [&] {
    // Read inside the callback, so the later check also proves that the callback ran.
    lockedMeanwhile = scene.IsLocked();
    // Enough to move the component list while it is walked.
    for (int i = 0; i < 8; ++i) {
      // The timers make the final count of live timers meaningful: each must stop with its
      // component, even one added during the flush.
      AddRecorder(doomed, "added")->InvokeRepeating("Tick", 0, 0.1f, [] {});
    }
    AddRecorder(scene.CreateEntity("born", doomed), "born");
    AddRecorder(scene.CreateEntity("kept"), "kept");
    // Not under the doomed entity, so it goes because of this request alone, and still in the same
    // flush.
    scene.Destroy(other);
  };
  // The parent's components are done by now: this one arrives late.
  last->whenDestroyed = [&] { AddRecorder(doomed, "late")->InvokeRepeating("Tick", 0, 0.1f, [] {}); };
  RunFrame(scene);
  g_events.clear();

  scene.Destroy(doomed);
  RunFrame(scene);
  EXPECT_TRUE(lockedMeanwhile);
  EXPECT_FALSE(scene.IsLocked());
  for (const char* gone : {"doomed", "child", "born", "late", "other"})
    EXPECT_EQ(Count(std::string(gone) + ".OnDestroy"), 1) << gone;
  EXPECT_EQ(Count("added.OnDestroy"), 8);
  EXPECT_EQ(scene.Find("doomed"), nullptr);
  EXPECT_EQ(scene.Find("other"), nullptr);
  EXPECT_EQ(scene.timers().liveCount(), 0u);
  ASSERT_NE(scene.Find("kept"), nullptr);
  // Just "kept" is left: it is a root, while "born" was made under the doomed entity and went with
  // it.
  EXPECT_EQ(scene.entityCount(), 1u);

  // Nothing that went is visited again; what was kept starts as anything new does.
  g_events.clear();
  RunFrame(scene);
  // Its Awake came during the flush, before the list was cleared.
  EXPECT_EQ(g_events, (std::vector<std::string>{"kept.Start", "kept.Update"}));
}

TEST_F(LifecycleTest, WhatOnDestroyMakesWhileTheSceneGoesGoesToo) {
  {
    Scene scene("Test");
    Entity* a = scene.CreateEntity("a");
    AddRecorder(scene.CreateEntity("b"), "b");
    AddRecorder(a, "a")->whenDestroyed = [&] {
      // Enough new roots to move the list of roots while it is walked.
      for (int i = 0; i < 16; ++i) AddRecorder(scene.CreateEntity("born"), "born");
      AddRecorder(a, "added")->InvokeRepeating("Tick", 0, 0.1f, [] {});
      // Asks for b while the whole scene is going, so two reasons meet; it must still be destroyed
      // once.
      scene.Destroy(scene.Find("b"));
    };
    RunFrame(scene);
    // Leaves just the events of the teardown for the counts below.
    g_events.clear();
  }
  EXPECT_EQ(Count("a.OnDestroy"), 1);
  EXPECT_EQ(Count("b.OnDestroy"), 1);
  EXPECT_EQ(Count("born.OnDestroy"), 16);
  EXPECT_EQ(Count("added.OnDestroy"), 1);
}

TEST(TransformTest, WorldPositionFollowsParentRotationAndScale) {
  Scene scene("Test");
  Entity* parent = scene.CreateEntity("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  Entity* child = scene.CreateEntity("child", parent);
  child->SetLocalPosition({1, 0, 0.5f});
  // Scale comes first, then rotation, then the offset: (1, 0) doubles to (2, 0), turns 90 degrees
  // to (0, 2) and moves by (10, 0) to (10, 2). The z scale is 1, so 0.5 stays.
  const Vector3 p = child->position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 0.5, 1e-5);

  // Takes a world position, so the parent's transform has to be undone: the local position becomes
  // (0, 5).
  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-5);
  EXPECT_NEAR(child->position().y, 0, 1e-5);

  // Re-parenting keeps the world position.
  Entity* other = scene.CreateEntity("other");
  other->SetLocalPosition({-3, 4, 0});
  child->SetPosition({5, 5, 0});
  // The new parent sits at (-3, 4) without rotation or scale, so keeping (5, 5) means a local
  // position of (8, 1).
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
  // The same kind of path, but starting below the canvas instead of at the scene's roots.
  EXPECT_EQ(canvas->Find("Hotbar/Slot 0"), bar->GetChild(0));
  EXPECT_EQ(scene.FindPath("Canvas/Nothing"), nullptr);
}

}  // namespace
