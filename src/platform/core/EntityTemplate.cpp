/*
 * Turns JSON into checked templates, and templates into live entities. Loading parses the node
 * tree, tries each component's fields on a throwaway instance and then confirms that entity
 * references lead somewhere within the template. Instantiating runs in a fixed order: build the
 * whole tree asleep, place its root, resolve the references, then wake the components. That order
 * lets a reference point at an entity built later, and lets Awake see filled fields. Scenes use
 * the same builder, but their references are looked up from the scene and resolved once all roots
 * are built.
 */
#include "platform/core/EntityTemplate.h"

#include <algorithm>
#include <set>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonFieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

// A key outside this list fails the load, so a misspelt key is reported instead of ignored. A new
// node key must be added here as well as parsed below.
const std::vector<std::string> kNodeKeys = {"name",     "tag",      "layer", "active",
                                            "position", "rotation", "scale", "components",
                                            "children", "template"};

// Templates being loaded right now, to refuse a template that contains itself.
std::set<std::string>& LoadingTemplates() {
  static std::set<std::string> loading;
  return loading;
}

// Runs the component's own Fields on an instance that is never attached or woken, so Fields must
// work without an entity. Only the first error is reported.
bool CheckComponentFields(const TemplateNode::ComponentData& data, std::string& error,
                          const std::string& where,
                          std::vector<JsonFieldReader::PendingEntityRef>* refs) {
  std::unique_ptr<Component> probe = data.type->Create();
  JsonFieldReader reader(data.fields, true);
  // A template being loaded may be named by its own components (a cactus grows
  // cactus); it is there by the time an instance resolves the name.
  reader.AcceptPending([](std::type_index type, std::string_view path) {
    return type == typeid(EntityTemplate) && LoadingTemplates().count(std::string(path)) > 0;
  });
  probe->Fields(reader);
  // The type key is read by the node parser, not by Fields, so it is named here as an expected
  // key.
  reader.Finish({"type"});
  if (!reader.errors().empty()) {
    error = where + ", component " + data.type->name() + ": " + reader.errors().front();
    return false;
  }
  // The parser passes null, as the tree is still incomplete at that point; CheckTemplateRefs
  // passes a list and looks each path up.
  if (refs)
    for (auto& r : reader.entityRefs()) refs->push_back(std::move(r));
  return true;
}

const TemplateNode* FindNode(const TemplateNode& root, std::string_view path);

const TemplateNode* FindChild(const TemplateNode& node, std::string_view name) {
  // The base root's own listed children come before this node's, the order in which Build creates
  // them, so the first match agrees with Entity::Find.
  if (node.base)
    for (const TemplateNode& c : node.base->root().children)
      if (c.name == name) return &c;
  for (const TemplateNode& c : node.children)
    if (c.name == name) return &c;
  return nullptr;
}

// Follows the same path rules as Entity::Find, but on template nodes, so a path can be checked
// before any entity exists.
const TemplateNode* FindNode(const TemplateNode& root, std::string_view path) {
  const TemplateNode* at = &root;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    at = FindChild(*at, part);
  }
  return at;
}

// Every path starts at root, however deep the component sits. Components inside a base template
// are not visited here: their paths belong to that template's own root.
bool CheckTemplateRefs(const TemplateNode& root, const TemplateNode& node, std::string& error,
                       const std::string& where) {
  for (const auto& data : node.components) {
    std::vector<JsonFieldReader::PendingEntityRef> refs;
    if (!CheckComponentFields(data, error, where, &refs)) return false;
    for (const auto& r : refs) {
      if (!FindNode(root, r.path)) {
        error = where + ", component " + data.type->name() + ": field '" + r.field +
                "' refers to a missing entity '" + r.path + "'";
        return false;
      }
    }
  }
  for (const TemplateNode& child : node.children)
    if (!CheckTemplateRefs(root, child, error, where + "/" + child.name)) return false;
  return true;
}

}  // namespace

// On failure out may be half filled and must be dropped. The has flags record which keys were
// written, so an instance node overrides just those and keeps the base's values for the rest.
bool ParseTemplateNode(const JsonValue& json, TemplateNode& out, std::string& error,
                       const std::string& where) {
  if (!json.IsObject()) {
    error = where + ": an entity must be a JSON object";
    return false;
  }
  for (const auto& [key, value] : json.AsObject()) {
    if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end()) {
      error = where + ": unknown entity key '" + key + "'";
      return false;
    }
  }
  // Handled before the other keys, so that the base's name is in place and an explicit name can
  // replace it.
  if (const JsonValue* t = json.Find("template")) {
    const std::string& path = t->AsString();
    if (path.empty()) {
      error = where + ": 'template' must be a template path";
      return false;
    }
    // If A uses B and B uses A, A is still in the set while B is parsed, so the load stops with an
    // error instead of recursing forever.
    if (LoadingTemplates().count(path)) {
      error = where + ": template '" + path + "' contains itself";
      return false;
    }
    out.base = Resources::Load<EntityTemplate>(path);
    if (!out.base) {
      error = where + ": cannot load template '" + path + "': " + Resources::LastError(path);
      return false;
    }
    out.name = out.base->root().name;
  }
  auto bad = [&](const std::string& what) {
    error = where + ": " + what;
    return false;
  };
  if (const JsonValue* v = json.Find("name")) {
    if (!v->IsString()) return bad("'name' must be a string");
    out.name = v->AsString();
    out.hasName = true;
  }
  if (const JsonValue* v = json.Find("tag")) {
    if (!v->IsString()) return bad("'tag' must be a string");
    out.tag = v->AsString();
    out.hasTag = true;
  }
  if (const JsonValue* v = json.Find("layer")) {
    const int layer = v->AsInt(-1);
    // The same range SetLayer allows, but here a value outside it is an error and is not clamped.
    if (!v->IsNumber() || layer < 0 || layer > 31) return bad("'layer' must be 0 to 31");
    out.layer = layer;
    out.hasLayer = true;
  }
  if (const JsonValue* v = json.Find("active")) {
    if (!v->IsBool()) return bad("'active' must be true or false");
    out.active = v->AsBool();
    out.hasActive = true;
  }
  if (const JsonValue* v = json.Find("position")) {
    if (!JsonToVector(*v, out.position, 2)) return bad("'position' must be [x, y] or [x, y, z]");
    out.hasPosition = true;
  }
  if (const JsonValue* v = json.Find("rotation")) {
    if (!JsonToVector(*v, out.rotation, 1)) return bad("'rotation' must be [x, y, z] degrees");
    out.hasRotation = true;
  }
  if (const JsonValue* v = json.Find("scale")) {
    if (!JsonToVector(*v, out.scale, 2)) return bad("'scale' must be [x, y] or [x, y, z]");
    out.hasScale = true;
  }
  if (const JsonValue* list = json.Find("components")) {
    if (!list->IsArray()) return bad("'components' must be a list");
    for (const JsonValue& c : list->AsArray()) {
      const JsonValue* type = c.Find("type");
      if (!c.IsObject() || !type || !type->IsString())
        return bad("each component needs a \"type\"");
      TemplateNode::ComponentData data;
      data.type = ComponentRegistry::Find(type->AsString());
      if (!data.type) return bad("unknown component '" + type->AsString() + "'");
      // Kept with the node because Fill reads the values again for every instance.
      data.fields = c;
      if (!CheckComponentFields(data, error, where, nullptr)) return false;
      out.components.push_back(std::move(data));
    }
  }
  if (const JsonValue* list = json.Find("children")) {
    if (!list->IsArray()) return bad("'children' must be a list");
    for (const JsonValue& c : list->AsArray()) {
      TemplateNode child;
      const JsonValue* childName = c.Find("name");
      // Only labels error messages: a child without a name under Panel is reported as Panel/?.
      const std::string label = childName ? childName->AsString() : "?";
      if (!ParseTemplateNode(c, child, error, where + "/" + label)) return false;
      out.children.push_back(std::move(child));
    }
  }
  return true;
}

std::unique_ptr<EntityTemplate> EntityTemplate::FromJson(const JsonValue& json, std::string path,
                                                         const std::string& where,
                                                         std::string& error) {
  auto tmpl = std::make_unique<EntityTemplate>();
  tmpl->path_ = path;
  // Must precede parsing, since both the self-containment check and the component field check
  // consult the set.
  LoadingTemplates().insert(path);
  // References are checked only once the whole tree has parsed, so a component may name an entity
  // that comes later in the file.
  const bool ok = ParseTemplateNode(json, tmpl->root_, error, where) &&
                  CheckTemplateRefs(tmpl->root_, tmpl->root_, error, where);
  // Removed on failure too; otherwise a later template using this path would be told that it
  // contains itself.
  LoadingTemplates().erase(path);
  if (!ok) return nullptr;
  return tmpl;
}

std::unique_ptr<EntityTemplate> EntityTemplate::FromText(std::string_view text, std::string path,
                                                         const std::string& where,
                                                         std::string& error) {
  auto parsed = ParseJson(text);
  if (auto* e = std::get_if<JsonParseError>(&parsed)) {
    // Syntax errors get the same location prefix as the errors from node parsing.
    error = where + ": " + e->ToString();
    return nullptr;
  }
  return FromJson(std::get<JsonValue>(parsed), std::move(path), where, error);
}

// Builds entity trees without waking them; wakes everything once references are set.
class TemplateInstantiator {
 public:
  explicit TemplateInstantiator(Scene& scene) : scene_(scene) {}

  // outer is the entity references resolve against: null for a template root
  // (it is its own context), a context whose root is null for the scene.
  struct Context {
    Entity* root;
  };

  // Creates the entity, its components and its children, depth first, and queues references for
  // Finish. Transform and flags are written straight to the members, so no change notices go out.
  Entity* Build(const TemplateNode& node, Entity* parent, const Context* outer) {
    Entity* e;
    if (node.base) {
      // The null context makes the base resolve references from its own root. If Menu holds an
      // instance of Button, a path inside Button's template starts at that button, while a path
      // written on the instance node in Menu starts at Menu.
      e = Build(node.base->root(), parent, nullptr);
      if (node.hasName) e->name_ = node.name;
      if (node.hasTag) e->tag_ = node.tag;
      if (node.hasLayer) e->layer_ = node.layer;
      if (node.hasActive) e->active_ = node.active;
      if (node.hasPosition) e->localPosition_ = node.position;
      if (node.hasRotation) e->localEuler_ = node.rotation;
      if (node.hasScale) e->localScale_ = node.scale;
    } else {
      e = scene_.CreateEntity(node.name, parent);
      e->tag_ = node.tag;
      e->layer_ = node.layer;
      e->active_ = node.active;
      e->localPosition_ = node.position;
      e->localEuler_ = node.rotation;
      e->localScale_ = node.scale;
    }
    // A template root has no outer context, so the entity just built becomes the starting point
    // for everything below it.
    const Context here = outer ? *outer : Context{e};
    for (const auto& data : node.components) {
      // On an instance node, an entry patches the template's component of that type.
      Component* target = nullptr;
      if (node.base)
        for (const auto& c : e->components_) {
          const Component& component = *c;
          // Compares exact types, so a patch written for a base class does not land on a derived
          // component; without a match the entry adds a new component.
          if (std::type_index(typeid(component)) == data.type->typeIndex()) target = c.get();
        }
      // A patch is filled after the base's own values, and its references are queued later, so
      // they are also assigned later.
      Fill(target ? target : Add(e, data), data, here);
    }
    for (const TemplateNode& child : node.children) Build(child, e, &here);
    return e;
  }

  // Before anything is awake, so no component hears of the move.
  static void Place(Entity* e, Vector3 position, Vector3 rotation) {
    // The given position is a world one: under an unturned, unscaled parent at (10, 0, 0), (12, 0,
    // 0) is stored as local (2, 0, 0).
    e->localPosition_ = e->parent_ ? e->parent_->InverseTransformPoint(position) : position;
    e->localEuler_ = e->parent_ ? rotation - e->parent_->eulerAngles() : rotation;
  }

  // Needs the complete tree, so it runs after the last Build. It stops at the first failure,
  // leaving the references after it unassigned.
  bool Finish(std::string& error) {
    for (auto& [context, ref] : refs_) {
      // A null context root stands for the scene, where the path is searched from the scene
      // itself.
      Entity* target = context ? context->Find(ref.path) : scene_.FindPath(ref.path);
      if (!target) {
        error = "field '" + ref.field + "' refers to a missing entity '" + ref.path + "'";
        return false;
      }
      // The entity exists, but assign can still refuse it when the field wants a component the
      // entity does not have.
      if (!ref.assign(target)) {
        error = "field '" + ref.field + "': entity '" + ref.path + "' lacks the component";
        return false;
      }
    }
    return true;
  }

  void Wake() {
    // All Awake calls finish before the first OnEnable, so OnEnable can rely on the other
    // components of the tree being awake. Components that an Awake adds itself are woken by Attach
    // and are not in this list.
    for (Component* c : created_) {
      if (c->awoken_ || c->destroyed_) continue;
      // Set first, as in Attach, so the component hears of changes its own Awake makes.
      c->awoken_ = true;
      c->Awake();
    }
    for (Component* c : created_)
      if (!c->destroyed_ && c->Handles(kHookEnableDisable) && c->isActiveAndEnabled())
        c->OnEnable();
  }

 private:
  Component* Add(Entity* e, const TemplateNode::ComponentData& data) {
    // Attached asleep; Wake takes over once fields and references are set.
    Component* c = e->Attach(data.type->Create(), data.type->hooks(), false);
    created_.push_back(c);
    return c;
  }

  void Fill(Component* c, const TemplateNode::ComponentData& data, Context context) {
    JsonFieldReader reader(data.fields, false);
    c->Fields(reader);
    // Target entities may not exist yet, so each reference waits with the root its path starts
    // from.
    for (auto& r : reader.entityRefs()) refs_.emplace_back(context.root, std::move(r));
    // Field problems are logged and building goes on.
    for (const std::string& problem : reader.errors())
      Log::Error(e_name(c), ": ", data.type->name(), ": ", problem);
  }

  static const std::string& e_name(Component* c) { return c->entity()->name(); }

  Scene& scene_;
  // In build order, which is also the order of waking. The entities own these components.
  std::vector<Component*> created_;
  std::vector<std::pair<Entity*, JsonFieldReader::PendingEntityRef>> refs_;
};

Entity* Instantiate(const EntityTemplate& tmpl, Entity* parent) {
  // The template's own root position and rotation are passed on as world values, even when there
  // is a parent.
  return Instantiate(tmpl, tmpl.position(), tmpl.rotation(), parent, nullptr);
}

Entity* Instantiate(const EntityTemplate& tmpl, Vector3 position, Vector3 rotation, Entity* parent,
                    Scene* scene) {
  // An explicit scene wins, then the parent's, then the active one.
  if (!scene) scene = parent ? parent->scene() : Scene::Active();
  if (!scene) {
    Log::Error("cannot instantiate ", tmpl.path(), ": no scene");
    return nullptr;
  }
  // One builder per call, so an Awake that instantiates another template works on its own lists.
  TemplateInstantiator builder(*scene);
  Entity* e = builder.Build(tmpl.root(), parent, nullptr);
  builder.Place(e, position, rotation);
  std::string error;
  // An unresolved reference is logged, yet the instance is still woken and returned;
  // SceneBuilder::Finish instead returns false without waking anything.
  if (!builder.Finish(error)) Log::Error(tmpl.path(), ": ", error);
  builder.Wake();
  return e;
}

SceneBuilder::SceneBuilder(Scene& scene) : impl_(std::make_unique<TemplateInstantiator>(scene)) {}

// Defined here because unique_ptr needs the complete TemplateInstantiator to delete it.
SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::Build(const TemplateNode& root) {
  // A context with a null root is not the same as no context: it sends references to the scene
  // instead of to the entity being built.
  const TemplateInstantiator::Context sceneContext{nullptr};
  impl_->Build(root, nullptr, &sceneContext);
}

// Call after every root has been built, so that references can cross from one root to another.
bool SceneBuilder::Finish(std::string& error) {
  if (!impl_->Finish(error)) return false;
  impl_->Wake();
  return true;
}

std::unique_ptr<EntityTemplate> EntityTemplate::Load(std::string_view path, std::string& error) {
  auto asset = Resources::Read(path, {".json"}, error);
  if (!asset) return nullptr;
  // The path identifies the template in the loading set, while the file name is used to locate
  // errors.
  return EntityTemplate::FromText(asset->bytes, std::string(path), asset->file, error);
}

}  // namespace engine
