#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/TimerQueue.h"

namespace engine {

// Per-scene engine services (the physics world, the sprite index, ...). Made on
// first use; destroyed after the scene's entities.
class SceneService {
 public:
  virtual ~SceneService() = default;
};

class FrameRunner;

// A loaded scene: its entity trees, its frame-hook lists, timers and services.
// FrameRunner (platform/app) runs its frame phases in the engine's order.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // The scene that entity creation without a parent goes to.
  static Scene* Active() { return active_; }
  static void SetActive(Scene* scene) { active_ = scene; }

  // Made under an entity that is going (or while the scene goes), it goes too.
  Entity* CreateEntity(std::string name, Entity* parent = nullptr);
  // Destruction takes effect at the end of the frame; until then the entity works.
  void Destroy(Entity* entity);
  // A component of an entity that is going already goes with it.
  void DestroyComponent(Component* component);
  // True while destructions are carried out at the end of a frame or the scene
  // goes. Nothing is freed under those loops: what is destroyed then waits for
  // the next round, and what is made under a dying entity joins it.
  bool IsLocked() const { return locked_; }

  const std::vector<std::unique_ptr<Entity>>& roots() const { return roots_; }
  // First entity with exactly this name, depth first in child order.
  Entity* Find(std::string_view name) const;
  // By path from a root, "Canvas/Hotbar/Slot 0".
  Entity* FindPath(std::string_view path) const;
  std::vector<Entity*> FindAllWithTag(std::string_view tag) const;

  // App lifecycle, to every component of every live entity.
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  TimerQueue& timers() { return timers_; }
  size_t entityCount() const { return entityCount_; }

  template <class S>
  S& Service() {
    auto it = services_.find(typeid(S));
    if (it == services_.end()) {
      auto service = std::make_unique<S>(*this);
      S* raw = service.get();
      services_.emplace(typeid(S), std::move(service));
      serviceOrder_.push_back(raw);
      return *raw;
    }
    return static_cast<S&>(*it->second);
  }
  template <class S>
  S* FindService() const {
    auto it = services_.find(typeid(S));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

 private:
  friend class Entity;
  friend class Component;
  friend class FrameRunner;

  // Frame phases, in the order FrameRunner calls them.
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunTimers(double now);
  void RunLateUpdate();
  void FlushDestroyed();

  void Register(Component* component);
  void MarkDestroyed(Entity* entity);
  void DestroyTree(Entity* entity);
  static void Retire(Component* component);
  // Something was made, added or moved under a dying entity while locked.
  void NoteLateArrival(const Entity* at) {
    if (locked_ && at->destroyPending_) lateArrivals_ = true;
  }

  static inline Scene* active_ = nullptr;

  std::string name_;
  std::vector<std::unique_ptr<Entity>> roots_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> updates_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Entity*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  bool locked_ = false;
  bool tearingDown_ = false;
  bool lateArrivals_ = false;
  TimerQueue timers_;
  size_t entityCount_ = 0;
  std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
  std::vector<SceneService*> serviceOrder_;
};

}  // namespace engine
