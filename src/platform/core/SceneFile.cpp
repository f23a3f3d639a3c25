#include "platform/core/SceneFile.h"

#include "platform/core/EntityTemplate.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace engine {

std::unique_ptr<Scene> LoadSceneFromText(std::string_view text, std::string_view file,
                                         std::string& error) {
  auto parsed = ParseJson(text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    error = std::string(file) + ": " + e->ToString();
    return nullptr;
  }
  const JsonValue& json = std::get<JsonValue>(parsed);
  const JsonValue* name = json.Find("name");
  const JsonValue* entities = json.Find("entities");
  if (!json.IsObject() || !name || !name->IsString() || !entities || !entities->IsArray()) {
    error = std::string(file) + ": a scene needs a \"name\" and a list of \"entities\"";
    return nullptr;
  }
  std::vector<TemplateNode> roots;
  for (const JsonValue& node : entities->AsArray()) {
    TemplateNode parsedNode;
    const JsonValue* nodeName = node.Find("name");
    const std::string where = std::string(file) + ": " + (nodeName ? nodeName->AsString() : "?");
    if (!ParseTemplateNode(node, parsedNode, error, where)) return nullptr;
    roots.push_back(std::move(parsedNode));
  }
  auto scene = std::make_unique<Scene>(name->AsString());
  Scene* previous = Scene::Active();
  Scene::SetActive(scene.get());
  if (!BuildSceneNodes(*scene, roots, error)) {
    error = std::string(file) + ": " + error;
    Scene::SetActive(previous);
    return nullptr;
  }
  return scene;
}

std::unique_ptr<Scene> LoadScene(std::string_view name, std::string& error) {
  const std::string path = "Scenes/" + std::string(name);
  const std::string file = Resources::FileOf(path, {".json"});
  if (file.empty()) {
    error = "scene '" + std::string(name) + "' not found under " + Resources::root();
    return nullptr;
  }
  auto text = Resources::ReadFile(file);
  if (!text) {
    error = "cannot read " + file;
    return nullptr;
  }
  return LoadSceneFromText(*text, file, error);
}

}  // namespace engine
