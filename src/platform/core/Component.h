#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Entity;
class Scene;
class FieldVisitor;
class Collider2D;
struct Collision2D;
struct PointerEventData;

// What changed on an entity; delivered to components that ask for it
// (colliders, bodies, renderers keep the engine's indexes in step).
enum class EntityChange { kTransform, kLayer, kActive };

// Hooks a component overrides. Only components with a frame hook are visited
// each frame, so an idle block costs nothing per frame.
enum Hook : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookEntityChanged = 1u << 3,
  kHookEnableDisable = 1u << 4,
  kHookMouse = 1u << 5,
  kHookPointerDown = 1u << 6,
  kHookPointerUp = 1u << 7,
  kHookPointerEnter = 1u << 8,
  kHookPointerExit = 1u << 9,
  kHookPointerClick = 1u << 10,
  kHookBeginDrag = 1u << 11,
  kHookDrag = 1u << 12,
  kHookEndDrag = 1u << 13,
  kHookDrop = 1u << 14,
  kHookContacts = 1u << 15,
};

class Component : public Object {
 public:
  ~Component() override;

  Entity* entity() const { return entity_; }
  Scene* scene() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }
  uint32_t hooks() const { return hooks_; }
  bool Handles(Hook hook) const { return (hooks_ & hook) != 0; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle. Awake: when the entity is created, with authored fields set.
  // Start: once, before the first Update, in the first frame after creation.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts, delivered after the physics step to both entities.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}

  // The pointer on this entity's collider in the world.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  // Interface events from the event system.
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnDrop(PointerEventData&) {}

  virtual void OnEntityChanged(EntityChange) {}

  // Authored fields, declared once; templates and scenes fill them.
  virtual void Fields(FieldVisitor&) {}

  // Named timers on game time; they stop when the entity goes.
  void InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> fn);
  void Invoke(std::string name, float delay, std::function<void()> fn);
  bool IsInvoking(std::string_view name) const;
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();

  template <class T>
  static constexpr uint32_t HooksOf();

 protected:
  Component() = default;

 private:
  friend class Entity;
  friend class Scene;
  friend class TimerQueue;
  friend class TemplateInstantiator;

  struct TimerEntry {
    std::string name;
    uint64_t id;
  };

  Entity* entity_ = nullptr;
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;  // DestroyComponent asked, once
  std::unique_ptr<std::vector<TimerEntry>> timers_;

  void ScheduleTimer(std::string name, double due, float period, bool repeating,
                     std::function<void()> fn);
  void ForgetTimer(uint64_t id);
};

#define BRUMORA_OVERRIDES(T, fn) \
  (!std::is_same_v<decltype(&T::fn), decltype(&::engine::Component::fn)>)

template <class T>
constexpr uint32_t Component::HooksOf() {
  uint32_t h = 0;
  if (BRUMORA_OVERRIDES(T, Update)) h |= kHookUpdate;
  if (BRUMORA_OVERRIDES(T, FixedUpdate)) h |= kHookFixedUpdate;
  if (BRUMORA_OVERRIDES(T, LateUpdate)) h |= kHookLateUpdate;
  if (BRUMORA_OVERRIDES(T, OnEntityChanged)) h |= kHookEntityChanged;
  if (BRUMORA_OVERRIDES(T, OnEnable) || BRUMORA_OVERRIDES(T, OnDisable)) h |= kHookEnableDisable;
  if (BRUMORA_OVERRIDES(T, OnMouseDown) || BRUMORA_OVERRIDES(T, OnMouseUp) ||
      BRUMORA_OVERRIDES(T, OnMouseEnter) || BRUMORA_OVERRIDES(T, OnMouseExit))
    h |= kHookMouse;
  if (BRUMORA_OVERRIDES(T, OnPointerDown)) h |= kHookPointerDown;
  if (BRUMORA_OVERRIDES(T, OnPointerUp)) h |= kHookPointerUp;
  if (BRUMORA_OVERRIDES(T, OnPointerEnter)) h |= kHookPointerEnter;
  if (BRUMORA_OVERRIDES(T, OnPointerExit)) h |= kHookPointerExit;
  if (BRUMORA_OVERRIDES(T, OnPointerClick)) h |= kHookPointerClick;
  if (BRUMORA_OVERRIDES(T, OnBeginDrag)) h |= kHookBeginDrag;
  if (BRUMORA_OVERRIDES(T, OnDrag)) h |= kHookDrag;
  if (BRUMORA_OVERRIDES(T, OnEndDrag)) h |= kHookEndDrag;
  if (BRUMORA_OVERRIDES(T, OnDrop)) h |= kHookDrop;
  if (BRUMORA_OVERRIDES(T, OnCollisionEnter2D) || BRUMORA_OVERRIDES(T, OnCollisionExit2D) ||
      BRUMORA_OVERRIDES(T, OnTriggerEnter2D) || BRUMORA_OVERRIDES(T, OnTriggerExit2D))
    h |= kHookContacts;
  return h;
}

#undef BRUMORA_OVERRIDES

}  // namespace engine
