#include "platform/core/Scene.h"

#include <algorithm>
#include <deque>

#include "platform/core/Log.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Every entity goes, with OnDestroy, before the services it may still use.
  // Locked: entities and components that OnDestroy makes now go in this
  // teardown too, and nothing is freed until every OnDestroy has run.
  locked_ = true;
  tearingDown_ = true;
  for (size_t i = 0; i < roots_.size(); ++i) MarkDestroyed(roots_[i].get());
  do {
    lateArrivals_ = false;
    for (size_t i = 0; i < roots_.size(); ++i) DestroyTree(roots_[i].get());
  } while (lateArrivals_);
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  updates_.clear();
  fixedUpdates_.clear();
  lateUpdates_.clear();
  pendingStart_.clear();
  roots_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    const SceneService& service = **it;
    services_.erase(typeid(service));
  }
  if (active_ == this) active_ = nullptr;
}

Entity* Scene::CreateEntity(std::string name, Entity* parent) {
  if (parent && parent->scene_ != this) parent = nullptr;
  std::unique_ptr<Entity> entity(new Entity(this, std::move(name)));
  Entity* raw = entity.get();
  raw->parent_ = parent;
  if (tearingDown_ || (parent && parent->destroyPending_)) {
    raw->destroyPending_ = true;
    NoteLateArrival(raw);
  }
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
  if (!component || component->destroyed_ || component->destroyQueued_) return;
  Entity* owner = component->entity_;
  if (!owner || owner->scene_ != this || owner->destroyPending_) return;
  component->destroyQueued_ = true;
  componentDestroyQueue_.push_back(component);
}

void Scene::Retire(Component* c) {
  if (c->destroyed_) return;
  c->destroyed_ = true;
  c->CancelAllInvokes();
  if (c->awoken_) c->OnDestroy();
}

// OnDestroy and timer cancel for a whole tree, marked as going; memory is freed
// by the caller. Index loops: OnDestroy may add components and children here.
void Scene::DestroyTree(Entity* entity) {
  entity->destroyPending_ = true;
  for (size_t i = 0; i < entity->components_.size(); ++i) Retire(entity->components_[i].get());
  for (size_t i = 0; i < entity->children_.size(); ++i) DestroyTree(entity->children_[i].get());
}

void Scene::FlushDestroyed() {
  if (locked_ || (destroyQueue_.empty() && componentDestroyQueue_.empty())) return;
  locked_ = true;
  lateArrivals_ = false;
  // Rounds: OnDestroy may destroy more, and make or add things under what is
  // going. Nothing is freed until no round has anything left to do.
  std::vector<Component*> removed;
  std::vector<Entity*> doomed;
  while (true) {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) {
      if (!lateArrivals_) break;
      lateArrivals_ = false;
      for (size_t i = 0; i < doomed.size(); ++i) DestroyTree(doomed[i]);
      continue;
    }
    std::vector<Component*> components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) Retire(c);
    removed.insert(removed.end(), components.begin(), components.end());

    std::vector<Entity*> batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (Entity* e : batch)
      if (!e->parent_ || !e->parent_->destroyPending_) {
        DestroyTree(e);
        doomed.push_back(e);
      }
  }

  auto dead = [](Component* c) { return c->destroyed_; };
  std::erase_if(pendingStart_, dead);
  std::erase_if(updates_, dead);
  std::erase_if(fixedUpdates_, dead);
  std::erase_if(lateUpdates_, dead);

  // A component destroyed alone leaves its entity; one whose entity went since
  // goes with it.
  for (Component* c : removed) {
    Entity* owner = c->entity_;
    if (!owner->destroyPending_)
      std::erase_if(owner->components_, [&](auto& p) { return p.get() == c; });
  }
  // The trees go from their live parents, one pass per parent, so destroying
  // many siblings stays linear. A tree whose parent went later in the flush
  // goes with that parent.
  std::vector<Entity*> parents;
  bool roots = false;
  for (Entity* e : doomed) {
    if (!e->parent_)
      roots = true;
    else if (!e->parent_->destroyPending_)
      parents.push_back(e->parent_);
  }
  std::sort(parents.begin(), parents.end());
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  auto pending = [](const std::unique_ptr<Entity>& e) { return e->destroyPending_; };
  for (Entity* p : parents) std::erase_if(p->children_, pending);
  if (roots) std::erase_if(roots_, pending);
  locked_ = false;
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
