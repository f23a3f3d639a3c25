/*
 * Declares the node of the scene tree and defines its typed component lookups. Ownership runs
 * downward: a parent holds its children and an entity holds its components through unique_ptr,
 * while the scene and parent pointers only point back. Both ways of adding a component end in
 * Attach, which links it to the entity and can wake it. Lookups test components with dynamic_cast
 * in the order they were added, so asking for a base class also finds derived ones.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class ComponentType;

// A thing in a scene: a name, tag, layer, active flag, a transform with parent
// and children, and its components. Created and owned by a Scene.
class Entity : public Object {
 public:
  ~Entity() override;

  Scene* scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Exact, case-sensitive comparison.
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  // The entity's own flag; activeInHierarchy also requires every ancestor to be active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Destruction was asked for this frame (or an ancestor's); it still works until the frame ends.
  bool destroyPending() const { return destroyPending_; }

  // Transform. Rotation is Euler degrees: z turns in the plane; y turns about
  // the vertical axis after it (180 mirrors x and z); x is not used.
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  // Worked out from the parent chain on each call, so keep the result in a local when it is needed
  // repeatedly.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 e);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Entity* parent() const { return parent_; }
  // Does nothing when the new parent is the current one, this entity or one of its descendants;
  // null makes it a root of the scene.
  void SetParent(Entity* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<Entity>>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  // Null when the index is out of range.
  Entity* GetChild(size_t index) const;
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  // Descendant by a path of names, "Panel/Slot 3"; "." or "" is this entity.
  Entity* Find(std::string_view path) const;
  bool IsChildOf(const Entity* ancestor) const;

  // Awake, and OnEnable where it applies, have already run when this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // For a type known only at run time; the hooks come from its registry record.
  Component* AddComponent(const ComponentType& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend class TemplateInstantiator;

  // Private, so entities are made by the scene, which also has to put them in its tree and count
  // them.
  Entity(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

  Component* Attach(std::unique_ptr<Component> component, uint32_t hooks, bool awake);
  // Reaches only awake, undestroyed components that override OnEntityChanged; recursive carries
  // the change to all descendants.
  void NotifyChanged(EntityChange change, bool recursive);
  void NotifyActivation(bool nowActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroyPending_ = false;
  // Relative to the parent, or to the world for a root.
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_{1, 1, 1};
  Entity* parent_ = nullptr;
  // The vector's order is the sibling order.
  std::vector<std::unique_ptr<Entity>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* Entity::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  // Hooks are derived from T itself, so T must be the concrete class: overrides added by a class
  // derived from T would not be seen.
  Attach(std::move(component), Component::HooksOf<T>(), true);
  return raw;
}

template <class T>
T* Entity::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void Entity::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  // Checks the flags from the starting entity downward; an inactive ancestor above the start does
  // not stop the search.
  if (!includeInactive && !active_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> Entity::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

// Searches depth first, this entity before its children, and finishes one child's whole subtree
// before the next child.
template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
  // Unlike the collecting version, this one also looks at the ancestors of the starting entity.
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* Entity::GetComponentInParent() const {
  // Begins with this entity itself, and active flags play no part.
  for (const Entity* e = this; e; e = e->parent_)
    if (T* t = e->GetComponent<T>()) return t;
  return nullptr;
}

// Defined here because it needs the full Entity class. A component not yet attached, such as one
// made just to check its fields, gets null.
template <class T>
T* Component::GetComponent() const {
  return entity_ ? entity_->GetComponent<T>() : nullptr;
}

}  // namespace engine
