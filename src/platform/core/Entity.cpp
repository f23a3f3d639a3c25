/*
 * Moves, activates, reparents and looks up entities in a tree, and tells their components what
 * changed. Only local transform values are stored; world values are worked out on demand by
 * walking up the parents, so moving a parent needs no writes to its children. Setters store the
 * value first and then notify, which lets a component read the new state from inside its hook.
 * Components that are not yet awake are passed over, so a tree can be assembled before anything
 * reacts to it.
 */
#include "platform/core/Entity.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"

namespace engine {

Entity::~Entity() {
  // Children first, then components, so nothing outlives what it hangs on.
  children_.clear();
  components_.clear();
  // The children's destructors have already run by now and taken themselves off the count, so each
  // entity subtracts just one.
  if (scene_) --scene_->entityCount_;
}

void Entity::SetLayer(int layer) {
  // Out-of-range layers are pulled to the nearest end, so 40 becomes 31. Children keep their own
  // layer, hence the non-recursive notice.
  layer = std::clamp(layer, 0, 31);
  if (layer == layer_) return;
  layer_ = layer;
  NotifyChanged(EntityChange::kLayer, false);
}

bool Entity::activeInHierarchy() const {
  for (const Entity* e = this; e; e = e->parent_)
    if (!e->active_) return false;
  return true;
}

void Entity::SetActive(bool active) {
  if (active == active_) return;
  // Compares the effective state before and after the flag changes: switching an entity on under
  // an inactive parent stores the flag but notifies nobody.
  const bool was = activeInHierarchy();
  active_ = active;
  const bool now = activeInHierarchy();
  if (was != now) NotifyActivation(now);
}

void Entity::NotifyActivation(bool nowActive) {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    // A component still waiting for Awake gets no OnEnable here; whoever wakes it calls OnEnable
    // afterwards.
    if (c->Handles(kHookEnableDisable) && c->enabled_ && c->awoken_) {
      if (nowActive)
        c->OnEnable();
      else
        c->OnDisable();
    }
    if (c->Handles(kHookEntityChanged) && c->awoken_) c->OnEntityChanged(EntityChange::kActive);
  }
  // A child that is switched off itself was inactive before and stays so, and its whole subtree is
  // skipped.
  for (const auto& child : children_)
    if (child->active_) child->NotifyActivation(nowActive);
}

void Entity::NotifyChanged(EntityChange change, bool recursive) {
  for (const auto& c : components_)
    if (c->Handles(kHookEntityChanged) && c->awoken_ && !c->destroyed_) c->OnEntityChanged(change);
  // Transform changes go down the tree because every descendant's world position depends on this
  // entity.
  if (recursive)
    for (const auto& child : children_) child->NotifyChanged(change, true);
}

void Entity::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  NotifyChanged(EntityChange::kTransform, true);
}

Vector3 Entity::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Entity::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Entity::SetLocalEulerAngles(Vector3 e) {
  localEuler_ = e;
  NotifyChanged(EntityChange::kTransform, true);
}

Vector3 Entity::eulerAngles() const {
  // World angles are per-axis sums up the chain: a parent at z 90 and a local z of 30 give 120.
  // SetEulerAngles subtracts the same sum.
  return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_;
}

void Entity::SetEulerAngles(Vector3 e) {
  SetLocalEulerAngles(parent_ ? e - parent_->eulerAngles() : e);
}

void Entity::SetLocalScale(Vector3 s) {
  localScale_ = s;
  NotifyChanged(EntityChange::kTransform, true);
}

Vector3 Entity::lossyScale() const {
  Vector3 s = localScale_;
  if (parent_) {
    const Vector3 p = parent_->lossyScale();
    // Scales multiply axis by axis with no regard to rotation: (2, 2, 1) under (3, 1, 1) gives (6,
    // 2, 1).
    s = {s.x * p.x, s.y * p.y, s.z * p.z};
  }
  return s;
}

namespace {

// Cosine and sine of a turn in degrees, exact at quarter turns, so a mirrored
// entity keeps its parts on the grid.
void Turn(float degrees, float& c, float& s) {
  const float quarters = degrees / 90.0f;
  if (quarters == std::round(quarters)) {
    static constexpr float kCos[] = {1, 0, -1, 0}, kSin[] = {0, 1, 0, -1};
    // Brings negative and large turns into 0 to 3: -90 degrees is -1 quarters, then 3, giving
    // cosine 0 and sine -1; 450 degrees ends at 1.
    const int q = ((int(std::fmod(quarters, 4.0f)) % 4) + 4) % 4;
    c = kCos[q];
    s = kSin[q];
    return;
  }
  const float r = degrees * kDegToRad;
  c = std::cos(r);
  s = std::sin(r);
}

}  // namespace

// Applies scale, the z turn, the y turn and then the offset, before handing over to the parent.
// With scale 2, z 90 and position (5, 0, 0), local (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and
// finally (5, 2, 0).
Vector3 Entity::TransformPoint(Vector3 local) const {
  Vector3 p{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  float c, s;
  if (localEuler_.z != 0) {
    Turn(localEuler_.z, c, s);
    p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
  }
  if (localEuler_.y != 0) {
    Turn(localEuler_.y, c, s);
    p = {p.x * c + p.z * s, p.y, p.z * c - p.x * s};
  }
  p = p + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in exactly the reverse order, outermost parent first; a step changed in
// one must be changed in the other.
Vector3 Entity::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = p - localPosition_;
  float c, s;
  if (localEuler_.y != 0) {
    Turn(-localEuler_.y, c, s);
    p = {p.x * c + p.z * s, p.y, p.z * c - p.x * s};
  }
  if (localEuler_.z != 0) {
    Turn(-localEuler_.z, c, s);
    p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
  }
  // An axis scaled to zero cannot be inverted, so it yields 0 instead of infinity or NaN.
  auto div = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
  return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

void Entity::SetParent(Entity* parent, bool worldPositionStays) {
  // Parenting to itself or to a descendant would form a loop, and the walks up parent_ would never
  // end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // World values must be read while the old parent is still in place.
  const Vector3 worldPos = position();
  const Vector3 worldEuler = eulerAngles();
  const Vector3 worldScale = lossyScale();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& e) { return e.get() == this; });
  // Taken out of the list before the erase, which would otherwise destroy this entity.
  std::unique_ptr<Entity> self = std::move(*it);
  from.erase(it);
  auto& to = parent ? parent->children_ : scene_->roots_;
  to.push_back(std::move(self));
  // parent_ still names the old parent here, so this is the state before the move.
  const bool wasActive = activeInHierarchy();
  parent_ = parent;
  if (parent) scene_->NoteLateArrival(parent);

  // Without this the local values stay as they are, and the entity shifts along with its new
  // parent.
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localEuler_ = parent_ ? worldEuler - parent_->eulerAngles() : worldEuler;
    if (parent_) {
      const Vector3 ps = parent_->lossyScale();
      auto div = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
  }
  NotifyChanged(EntityChange::kTransform, true);
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) NotifyActivation(nowActive);
}

Entity* Entity::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

size_t Entity::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void Entity::SetSiblingIndex(size_t index) {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const size_t current = GetSiblingIndex();
  // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
  // C, A, D. Anything too large means last.
  index = std::min(index, siblings.size() - 1);
  if (index == current) return;
  std::unique_ptr<Entity> self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + long(current));
  siblings.insert(siblings.begin() + long(index), std::move(self));
}

void Entity::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(siblings.size() - 1);
}

Entity* Entity::Find(std::string_view path) const {
  const Entity* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    const Entity* next = nullptr;
    // Among children with the same name the first sibling wins; a part without a match makes the
    // result null.
    for (const auto& child : at->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    at = next;
  }
  return const_cast<Entity*>(at);
}

bool Entity::IsChildOf(const Entity* ancestor) const {
  // Starts at the parent, so an entity does not count as its own child.
  for (const Entity* e = parent_; e; e = e->parent_)
    if (e == ancestor) return true;
  return false;
}

Component* Entity::AddComponent(const ComponentType& type) {
  return Attach(type.Create(), type.hooks(), true);
}

// With awake false, Awake and OnEnable are left to the caller, which lets the template builder
// fill fields and references first.
Component* Entity::Attach(std::unique_ptr<Component> component, uint32_t hooks, bool awake) {
  Component* raw = component.get();
  raw->entity_ = this;
  raw->hooks_ = hooks;
  components_.push_back(std::move(component));
  scene_->Register(raw);
  scene_->NoteLateArrival(this);
  if (awake) {
    // Set before the call, so changes made inside Awake, such as moving the entity, already reach
    // the component's own OnEntityChanged.
    raw->awoken_ = true;
    raw->Awake();
    if (raw->Handles(kHookEnableDisable) && raw->enabled_ && activeInHierarchy()) raw->OnEnable();
  }
  return raw;
}

}  // namespace engine
