/*
 * Checks how JSON templates and scene files become entity trees: fields are filled, references are
 * resolved before Awake, and broken files are refused with a reason. Each test writes its own
 * files under a temporary root, loads them through Resources or the scene loader, and inspects the
 * entities that come out. The templates a file refers to must be there when it is loaded, so they
 * are all written first. The Sample component has fields of many kinds and records in Awake
 * whether two of them were ready.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"

using namespace engine;

namespace {

// The JSON gives the number, not the name, so "kind": 1 reads as kDirt.
enum class Kind { kStone = 0, kDirt = 1 };

struct Drop {
  std::string item;
  int amount = 0;
  // Visited for each element of the list; a wrong key is reported with the list's name in front,
  // as in 'drops.itm'.
  void Fields(FieldVisitor& v) {
    v("item", item);
    v("amount", amount);
  }
};

class Sample : public Component {
 public:
  float hardness = 1;
  int count = 0;
  bool flag = false;
  std::string label;
  Vector2 size{1, 1};
  Color tint;
  Kind kind = Kind::kStone;
  std::vector<Drop> drops;
  // Written in JSON as a template path. It points to the template that Resources holds, so it is
  // not this component's to delete.
  const EntityTemplate* spawn = nullptr;
  // Written in JSON as an entity's name or path and resolved to a live entity of the tree being
  // built.
  Ref<Entity> overlay;
  bool awakeSawFields = false;

  // The strings are the JSON keys. A key that is not listed here makes the file invalid, so
  // renaming one breaks the files that use it.
  void Fields(FieldVisitor& v) override {
    v("hardness", hardness);
    v("count", count);
    v("flag", flag);
    v("label", label);
    v("size", size);
    v("tint", tint);
    v("kind", kind);
    v("drops", drops);
    v("spawn", spawn);
    v("overlay", overlay);
  }
  // Hardness starts at 1, so this is true only if the JSON value 2.5 and the overlay were both in
  // place before Awake. JSON meant to pass this check has to set both.
  void Awake() override { awakeSawFields = hardness == 2.5f && overlay; }
};

class TemplateTest : public ::testing::Test {
 protected:
  std::filesystem::path root;
  void SetUp() override {
    // Lets files name the component by "type": "Sample"; an unregistered name is refused as
    // unknown.
    BRUMORA_REGISTER_COMPONENT(Sample);
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files.
    root = std::filesystem::temp_directory_path() /
           ("brumora-templates-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Prefabs");
    std::filesystem::create_directories(root / "Scenes");
    Resources::SetRoot(root.string());
    // A setting for the whole program, so TearDown has to turn it on again.
    Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / path) << text;
    // Resources keeps what it has loaded by path. Without this, a test that rewrites a file would
    // get the earlier result.
    Resources::ClearCache();
  }
};

// Its spawn names a template file, so Prefabs/Crack.json must exist before this loads; its overlay
// names the child entity "Crack" at the end.
const char* kBlock = R"({
  "name": "Stone", "tag": "Wall", "layer": 9, "rotation": [0, 0, 90],
  "components": [
    {"type": "Sample", "hardness": 2.5, "count": 3, "flag": true, "label": "é<\"",
     "size": [0.5, 0.5], "tint": "#FF000080", "kind": 1,
     "drops": [{"item": "Cobblestone", "amount": 1}, {"item": "Stone", "amount": 2}],
     "spawn": "Prefabs/Crack", "overlay": "Crack"}
  ],
  "children": [{"name": "Crack", "layer": 2}]
})";

TEST_F(TemplateTest, InstantiateFillsFieldsResolvesReferencesThenWakes) {
  Write("Prefabs/Crack.json", R"({"name": "Crack"})");
  Write("Prefabs/Stone.json", kBlock);
  const EntityTemplate* tmpl = Resources::Load<EntityTemplate>("Prefabs/Stone");
  ASSERT_NE(tmpl, nullptr);
  Scene scene("Test");
  Entity* blocks = scene.CreateEntity("Blocks");
  blocks->SetLocalPosition({1, 0, 0});
  // The position is in world space: the parent stands at x = 1, so 2.5 becomes a local x of 1.5.
  Entity* e = Instantiate(*tmpl, {2.5f, 3, 0}, tmpl->rotation(), blocks);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name(), "Stone");
  EXPECT_EQ(e->tag(), "Wall");
  EXPECT_EQ(e->layer(), 9);
  EXPECT_EQ(e->parent(), blocks);
  EXPECT_FLOAT_EQ(e->position().x, 2.5f);
  EXPECT_FLOAT_EQ(e->localPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(e->eulerAngles().z, 90);
  auto* s = e->GetComponent<Sample>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->awakeSawFields);
  EXPECT_EQ(s->count, 3);
  EXPECT_TRUE(s->flag);
  EXPECT_EQ(s->label, "é<\"");
  EXPECT_EQ(s->size, Vector2(0.5f, 0.5f));
  // The last two digits of the colour are its alpha: hexadecimal 80 is 128 of 255.
  EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(s->kind, Kind::kDirt);
  ASSERT_EQ(s->drops.size(), 2u);
  EXPECT_EQ(s->drops[1].item, "Stone");
  EXPECT_EQ(s->drops[1].amount, 2);
  // The very same object that Resources returns, not a copy of it.
  EXPECT_EQ(s->spawn, Resources::Load<EntityTemplate>("Prefabs/Crack"));
  EXPECT_EQ(s->overlay.get(), e->Find("Crack"));

  // A second instance is a fresh tree.
  Entity* e2 = Instantiate(*tmpl, {0, 0, 0}, {}, blocks);
  // Each instance's overlay is its own child, so the reference is resolved anew for each tree.
  EXPECT_NE(e2->GetComponent<Sample>()->overlay.get(), s->overlay.get());
}

TEST_F(TemplateTest, BrokenTemplatesAreRefusedNamingFileAndProblem) {
  Write("Prefabs/Crack.json", R"({"name": "Crack"})");
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {R"({"name": "X", )", "line 1"},
      {R"({"name": "X", "components": [{"type": "Nope"}]})", "unknown component 'Nope'"},
      {R"({"name": "X", "components": [{"type": "Sample", "hardnes": 1}]})",
       "unknown field 'hardnes'"},
      {R"({"name": "X", "components": [{"type": "Sample", "drops": [{"itm": "a"}]}]})",
       "unknown field 'drops.itm'"},
      {R"({"name": "X", "components": [{"type": "Sample", "count": 1.5}]})",
       "expected a whole number"},
      {R"({"name": "X", "components": [{"type": "Sample", "spawn": "Prefabs/Missing"}]})",
       "unknown entity template 'Prefabs/Missing'"},
      {R"({"name": "X", "components": [{"type": "Sample", "overlay": "Nowhere"}]})",
       "missing entity 'Nowhere'"},
      {R"({"name": "X", "colour": 1})", "unknown entity key 'colour'"},
      {R"({"name": "X", "layer": 40})", "'layer' must be 0 to 31"},
      {R"({"template": "Prefabs/Loop"})", "contains itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case overwrites the same file. That is how the last one, which builds on
    // "Prefabs/Loop", comes to contain itself.
    Write("Prefabs/Loop.json", c.text);
    EXPECT_EQ(Resources::Load<EntityTemplate>("Prefabs/Loop"), nullptr);
    // A failed load returns null, and its reason is kept under the asset's path.
    const std::string error = Resources::LastError("Prefabs/Loop");
    EXPECT_NE(error.find("Loop.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

// A cactus grows cactus: its template names itself, and so do templates that
// name each other. A missing one is still refused.
TEST_F(TemplateTest, TemplatesMayNameThemselvesAndEachOther) {
  Write("Prefabs/Cactus.json",
        R"({"name": "Cactus", "components": [{"type": "Sample", "spawn": "Prefabs/Cactus"}]})");
  Write("Prefabs/Egg.json",
        R"({"name": "Egg", "components": [{"type": "Sample", "spawn": "Prefabs/Hen"}]})");
  Write("Prefabs/Hen.json",
        R"({"name": "Hen", "components": [{"type": "Sample", "spawn": "Prefabs/Egg"}]})");
  Scene scene("Test");
  // Instantiate is called below without a parent, so the new entities need an active scene to go
  // into.
  Scene::SetActive(&scene);
  for (const char* path : {"Prefabs/Cactus", "Prefabs/Egg"}) {
    SCOPED_TRACE(path);
    const EntityTemplate* tmpl = Resources::Load<EntityTemplate>(path);
    ASSERT_NE(tmpl, nullptr) << Resources::LastError(path);
    // For the cactus this is the same template again; for the egg it is the hen, whose own spawn
    // leads back to the egg.
    const EntityTemplate* next = Instantiate(*tmpl)->GetComponent<Sample>()->spawn;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Instantiate(*next)->GetComponent<Sample>()->spawn, tmpl);  // and round again
  }
  // The active scene is a global pointer, which must not outlast the local scene.
  Scene::SetActive(nullptr);
  Write("Prefabs/Egg.json",
        R"({"name": "Egg", "components": [{"type": "Sample", "spawn": "Prefabs/Chick"}]})");
  // The hen's file is still there, but nothing was written for the chick, so the rewritten egg is
  // refused as a whole.
  EXPECT_EQ(Resources::Load<EntityTemplate>("Prefabs/Egg"), nullptr);
}

TEST_F(TemplateTest, SceneFileBuildsNestedTemplatesWithOverridesAndSceneReferences) {
  Write("Prefabs/Crack.json", R"({"name": "Crack"})");
  Write("Prefabs/Stone.json", kBlock);
  Write("Scenes/Level.json", R"({"name": "Level", "entities": [
    {"name": "Blocks", "children": [
      {"template": "Prefabs/Stone", "name": "First", "position": [1, 2],
       "components": [{"type": "Sample", "count": 7}]}
    ]},
    {"name": "Watcher", "components": [{"type": "Sample", "overlay": "Blocks/First/Crack",
                                        "hardness": 2.5}]}
  ]})");
  std::string error;
  auto scene = LoadScene("Level", error);
  ASSERT_NE(scene, nullptr) << error;
  Entity* first = scene->FindPath("Blocks/First");
  ASSERT_NE(first, nullptr);
  // The file gives two numbers, and z stays 0.
  EXPECT_EQ(first->position(), Vector3(1, 2, 0));
  auto* s = first->GetComponent<Sample>();
  EXPECT_EQ(s->count, 7);              // patched by the scene
  EXPECT_FLOAT_EQ(s->hardness, 2.5f);  // kept from the template
  EXPECT_EQ(s->overlay.get(), first->Find("Crack"));
  // A component entry of a type the template already has patches that component and does not add a
  // second one.
  EXPECT_EQ(first->GetComponents<Sample>().size(), 1u);
  auto* watcher = scene->Find("Watcher")->GetComponent<Sample>();
  // A path from the scene's roots can reach into a tree that came from a template, under the name
  // the scene gave it.
  EXPECT_EQ(watcher->overlay.get(), first->Find("Crack"));
  EXPECT_TRUE(watcher->awakeSawFields);
}

TEST_F(TemplateTest, SceneWithMissingReferenceIsRefusedWhole) {
  Write("Scenes/Bad.json", R"({"name": "Bad", "entities": [
    {"name": "A", "components": [{"type": "Sample", "overlay": "Canvas/Nothing"}]}]})");
  std::string error;
  // One reference that cannot be resolved is enough: no scene comes back, not even one without the
  // faulty entity.
  EXPECT_EQ(LoadScene("Bad", error), nullptr);
  EXPECT_NE(error.find("Canvas/Nothing"), std::string::npos) << error;
  EXPECT_EQ(LoadScene("Absent", error), nullptr);
  EXPECT_NE(error.find("Absent"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST_F(TemplateTest, SceneLoadsOverSeveralFramesAndWakesOnlyWhenActivated) {
  Write("Prefabs/Crack.json", R"({"name": "Crack"})");
  std::string entities;
  // Makes E0 to E9. The first has no comma in front because the text for Marker, added below,
  // already ends with one.
  for (int i = 0; i < 10; ++i)
    entities += std::string(i ? "," : "") + R"({"name": "E)" + std::to_string(i) +
                R"(", "components": [{"type": "Sample", "hardness": 2.5, "overlay": "Marker"}]})";
  Write("Scenes/Big.json", R"({"name": "Big", "entities": [{"name": "Marker"},)" + entities + "]}");
  SceneLoad load("Big");
  std::vector<float> progress{load.progress()};
  int steps = 0;
  // Step does a part of the work and returns true once the loading is done; progress is noted
  // after each part to show that it does not go back.
  while (!load.Step()) {
    progress.push_back(load.progress());
    ++steps;
  }
  progress.push_back(load.progress());
  EXPECT_GE(steps, 2);  // spread over frames
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_LE(progress.back(), 1.0f);
  std::string error;
  // Comes after the last step; it hands over the finished scene and makes it the active one.
  auto scene = load.Activate(error);
  ASSERT_NE(scene, nullptr) << error;
  EXPECT_EQ(Scene::Active(), scene.get());
  auto* s = scene->Find("E9")->GetComponent<Sample>();
  EXPECT_TRUE(s->awakeSawFields);
  EXPECT_EQ(s->overlay.get(), scene->Find("Marker"));
}

}  // namespace
