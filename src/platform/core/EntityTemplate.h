#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/JsonValue.h"
#include "platform/core/Math.h"

namespace engine {

class ComponentType;
class Entity;
class Scene;

// One entity of a template or scene file, with its components' authored
// fields and its children. A node may instead instantiate another template
// ("template": "Prefabs/Player") and override what it names.
struct TemplateNode {
  struct ComponentData {
    const ComponentType* type = nullptr;
    JsonValue fields;
  };
  const class EntityTemplate* base = nullptr;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale{1, 1, 1};
  // Which of the above an instance node sets over its template.
  bool hasName = false, hasTag = false, hasLayer = false, hasActive = false;
  bool hasPosition = false, hasRotation = false, hasScale = false;
  std::vector<ComponentData> components;
  std::vector<TemplateNode> children;
};

// An entity template ("prefab") loaded from <assets>/<path>.json. Checked whole
// when loaded: a broken file, an unknown component or field, or a reference to
// something missing refuses the template with a message naming file and problem.
class EntityTemplate {
 public:
  // path: the asset path ("Prefabs/Grass"); where: how messages name it (its file).
  static std::unique_ptr<EntityTemplate> FromJson(const JsonValue& json, std::string path,
                                                  const std::string& where, std::string& error);
  static std::unique_ptr<EntityTemplate> FromText(std::string_view text, std::string path,
                                                  const std::string& where, std::string& error);
  // "Prefabs/Grass" -> <root>/Prefabs/Grass.json; the asset loader.
  static std::unique_ptr<EntityTemplate> Load(std::string_view path, std::string& error);

  const std::string& path() const { return path_; }
  const TemplateNode& root() const { return root_; }
  Vector3 position() const { return root_.position; }
  Vector3 rotation() const { return root_.rotation; }

 private:
  std::string path_;
  TemplateNode root_;
};

// Builds the template's entity tree: fields filled, references resolved, then
// Awake for every component. Position (world) and rotation (Euler degrees) as
// given, or the template's own; parent may be null (a root of the active scene).
Entity* Instantiate(const EntityTemplate& tmpl, Entity* parent = nullptr);
Entity* Instantiate(const EntityTemplate& tmpl, Vector3 position, Vector3 rotation,
                    Entity* parent = nullptr, Scene* scene = nullptr);

// Parses one node (used for scene files too). Entity references of scene
// nodes are checked when the scene is built.
bool ParseTemplateNode(const JsonValue& json, TemplateNode& out, std::string& error,
                       const std::string& where);

class TemplateInstantiator;

// Builds a scene's root nodes, possibly over several frames; Finish then
// resolves references by path from the scene's roots and wakes every component.
// On error nothing of the scene should be used.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene);
  ~SceneBuilder();
  void Build(const TemplateNode& root);
  bool Finish(std::string& error);

 private:
  std::unique_ptr<TemplateInstantiator> impl_;
};

}  // namespace engine
