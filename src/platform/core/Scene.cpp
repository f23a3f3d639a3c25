#include "platform/core/Scene.h"

#include <algorithm>
#include <deque>

#include "platform/core/Log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Every entity goes, with OnDestroy, before the services it may still use.
  for (const auto& root : roots_) MarkDestroyed(root.get());
  for (const auto& root : roots_) DestroyTree(root.get());
  updates_.clear();
  fixedUpdates_.clear();
  lateUpdates_.clear();
  pendingStart_.clear();
  roots_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
    services_.erase(typeid(**it));
  if (active_ == this) active_ = nullptr;
}

Entity* Scene::CreateEntity(std::string name, Entity* parent) {
  if (parent && parent->scene_ != this) parent = nullptr;
  std::unique_ptr<Entity> entity(new Entity(this, std::move(name)));
  Entity* raw = entity.get();
  raw->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(entity));
  ++entityCount_;
  return raw;
}

void Scene::Register(Component* component) {
  pendingStart_.push_back(component);
  if (component->Handles(kHookUpdate)) updates_.push_back(component);
  if (component->Handles(kHookFixedUpdate)) fixedUpdates_.push_back(component);
  if (component->Handles(kHookLateUpdate)) lateUpdates_.push_back(component);
}

void Scene::MarkDestroyed(Entity* entity) {
  entity->destroyPending_ = true;
  for (const auto& child : entity->children_) MarkDestroyed(child.get());
}

void Scene::Destroy(Entity* entity) {
  if (!entity || entity->scene_ != this || entity->destroyPending_) return;
  MarkDestroyed(entity);
  destroyQueue_.push_back(entity);
}

void Scene::DestroyComponent(Component* component) {
  if (!component || component->destroyed_) return;
  componentDestroyQueue_.push_back(component);
}

// OnDestroy and timer cancel for a whole tree; memory is freed by the caller.
void Scene::DestroyTree(Entity* entity) {
  for (const auto& c : entity->components_) {
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    c->CancelAllInvokes();
    if (c->awoken_) c->OnDestroy();
  }
  for (size_t i = 0; i < entity->children_.size(); ++i) DestroyTree(entity->children_[i].get());
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; keep going until the frame is clean.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Component*> components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      c->CancelAllInvokes();
      if (c->awoken_) c->OnDestroy();
    }

    std::vector<Entity*> batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<Entity*> tops;
    for (Entity* e : batch)
      if (!e->parent_ || !e->parent_->destroyPending_) tops.push_back(e);
    for (Entity* e : tops) DestroyTree(e);

    auto dead = [](Component* c) { return c->destroyed_; };
    std::erase_if(pendingStart_, dead);
    std::erase_if(updates_, dead);
    std::erase_if(fixedUpdates_, dead);
    std::erase_if(lateUpdates_, dead);

    for (Component* c : components) {
      Entity* owner = c->entity_;
      std::erase_if(owner->components_, [&](auto& p) { return p.get() == c; });
    }
    // One pass per parent, so destroying many siblings stays linear.
    std::vector<Entity*> parents;
    bool roots = false;
    for (Entity* e : tops) {
      if (e->parent_)
        parents.push_back(e->parent_);
      else
        roots = true;
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    auto pending = [](const std::unique_ptr<Entity>& e) { return e->destroyPending_; };
    for (Entity* p : parents) std::erase_if(p->children_, pending);
    if (roots) std::erase_if(roots_, pending);
  }
}

void Scene::RunStart() {
  std::vector<Component*> batch = std::move(pendingStart_);
  pendingStart_.clear();
  std::vector<Component*> waiting;
  for (Component* c : batch) {
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      waiting.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components made during this phase start next frame, after the waiting ones.
  waiting.insert(waiting.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_ = std::move(waiting);
}

namespace {

template <class Fn>
void Visit(std::vector<Component*>& list, Fn fn) {
  // Index loop: the list may grow while it runs; new components have not started.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->destroyed() && c->started() && c->isActiveAndEnabled()) fn(c);
  }
}

}  // namespace

void Scene::RunFixedUpdate() {
  Visit(fixedUpdates_, [](Component* c) { c->FixedUpdate(); });
}

void Scene::RunUpdate() {
  Visit(updates_, [](Component* c) { c->Update(); });
}

void Scene::RunLateUpdate() {
  Visit(lateUpdates_, [](Component* c) { c->LateUpdate(); });
}

void Scene::RunTimers(double now) {
  timers_.RunDue(now);
}

namespace {

void ForEachComponent(const std::vector<std::unique_ptr<Entity>>& entities,
                      const std::function<void(Component*)>& fn) {
  for (size_t i = 0; i < entities.size(); ++i) {
    Entity* e = entities[i].get();
    for (size_t j = 0; j < e->components().size(); ++j) fn(e->components()[j].get());
    ForEachComponent(e->children(), fn);
  }
}

}  // namespace

void Scene::BroadcastPause(bool paused) {
  ForEachComponent(roots_, [&](Component* c) {
    if (c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
  });
}

void Scene::BroadcastQuit() {
  ForEachComponent(roots_, [&](Component* c) {
    if (c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
  });
}

Entity* Scene::Find(std::string_view name) const {
  // Breadth first: the scene's named containers sit near the top, far from
  // the thousands of blocks inside them.
  std::deque<const Entity*> queue;
  for (const auto& r : roots_) queue.push_back(r.get());
  while (!queue.empty()) {
    const Entity* e = queue.front();
    queue.pop_front();
    if (e->name() == name) return const_cast<Entity*>(e);
    for (const auto& c : e->children()) queue.push_back(c.get());
  }
  return nullptr;
}

Entity* Scene::FindPath(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Entity* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Entity*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Entity*> out;
  std::vector<const Entity*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const Entity* e = stack.back();
    stack.pop_back();
    if (e->CompareTag(tag)) out.push_back(const_cast<Entity*>(e));
    for (auto it = e->children().rbegin(); it != e->children().rend(); ++it)
      stack.push_back(it->get());
  }
  return out;
}

}  // namespace engine
