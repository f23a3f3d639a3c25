/*
 * Loads JSON scene files into entity trees, either spread over frames or in one call. A SceneLoad
 * first reads and parses the whole file into template nodes, then builds the root trees a few at a
 * time through a SceneBuilder. Activate finishes the remaining slices, makes the scene the active
 * one and hands it over. LoadScene drives the same object to its end at once, while
 * LoadSceneFromText parses and builds directly from text.
 */
#include "platform/core/SceneFile.h"

#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

// Root entity trees built per frame while loading in the background.
constexpr size_t kRootsPerStep = 4;

// Nodes are appended to roots as they parse, so after a failure roots may hold the ones before the
// bad node.
bool ParseSceneText(std::string_view text, std::string_view file, std::string& name,
                    std::vector<TemplateNode>& roots, std::string& error) {
  auto parsed = ParseJson(text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    error = std::string(file) + ": " + e->ToString();
    return false;
  }
  const JsonValue& json = std::get<JsonValue>(parsed);
  const JsonValue* nameValue = json.Find("name");
  const JsonValue* entities = json.Find("entities");
  if (!json.IsObject() || !nameValue || !nameValue->IsString() || !entities ||
      !entities->IsArray()) {
    error = std::string(file) + ": a scene needs a \"name\" and a list of \"entities\"";
    return false;
  }
  name = nameValue->AsString();
  for (const JsonValue& node : entities->AsArray()) {
    TemplateNode parsedNode;
    const JsonValue* nodeName = node.Find("name");
    // Prefix for problems inside this node; "?" stands in for a node without a name.
    const std::string where = std::string(file) + ": " + (nodeName ? nodeName->AsString() : "?");
    if (!ParseTemplateNode(node, parsedNode, error, where)) return false;
    roots.push_back(std::move(parsedNode));
  }
  return true;
}

}  // namespace

SceneLoad::SceneLoad(std::string name) : name_(std::move(name)) {}

SceneLoad::~SceneLoad() {
  builder_.reset();
  scene_.reset();
}

// Returns true so that Step can end with it: true means no work is left, not success. The problem
// must not be empty, because failed() tests only error_.
bool SceneLoad::Fail(std::string problem) {
  error_ = std::move(problem);
  builder_.reset();
  scene_.reset();
  return true;
}

// The first call only reads and parses. With 10 roots the next three build 4, 4 and 2, and the
// last returns true. Further calls build nothing and return true again.
bool SceneLoad::Step() {
  if (failed()) return true;
  if (!parsed_) {
    parsed_ = true;
    std::string sceneName, error;
    auto asset = Resources::Read("Scenes/" + name_, {".json"}, error);
    if (!asset) return Fail("scene '" + name_ + "': " + error);
    file_ = asset->file;
    if (!ParseSceneText(asset->bytes, file_, sceneName, roots_, error)) return Fail(error);
    scene_ = std::make_unique<Scene>(sceneName);
    builder_ = std::make_unique<SceneBuilder>(*scene_);
    return false;
  }
  for (size_t i = 0; i < kRootsPerStep && next_ < roots_.size(); ++i)
    builder_->Build(roots_[next_++]);
  return next_ >= roots_.size();
}

float SceneLoad::progress() const {
  if (!parsed_) return 0;
  if (roots_.empty()) return 0.9f;
  return 0.1f + 0.8f * float(next_) / float(roots_.size());
}

std::unique_ptr<Scene> SceneLoad::Activate(std::string& error) {
  while (!Step()) {
  }
  if (failed()) {
    error = error_;
    return nullptr;
  }
  Scene* previous = Scene::Active();
  // Set before Finish, so that anything it runs finds this scene through Scene::Active().
  Scene::SetActive(scene_.get());
  if (!builder_->Finish(error)) {
    error = file_ + ": " + error;
    // Must come before Fail, which frees the scene; otherwise the active pointer would be left
    // dangling.
    Scene::SetActive(previous == scene_.get() ? nullptr : previous);
    Fail(error);
    return nullptr;
  }
  builder_.reset();
  return std::move(scene_);
}

std::unique_ptr<Scene> LoadScene(std::string_view name, std::string& error) {
  SceneLoad load{std::string(name)};
  return load.Activate(error);
}

std::unique_ptr<Scene> LoadSceneFromText(std::string_view text, std::string_view file,
                                         std::string& error) {
  std::string name;
  std::vector<TemplateNode> roots;
  if (!ParseSceneText(text, file, name, roots, error)) return nullptr;
  auto scene = std::make_unique<Scene>(name);
  Scene* previous = Scene::Active();
  Scene::SetActive(scene.get());
  SceneBuilder builder(*scene);
  for (const TemplateNode& root : roots) builder.Build(root);
  if (!builder.Finish(error)) {
    error = std::string(file) + ": " + error;
    Scene::SetActive(previous);
    return nullptr;
  }
  return scene;
}

}  // namespace engine
