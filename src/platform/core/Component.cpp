/*
 * Keeps a component's enabled state and its named timers. The timers themselves live in the scene,
 * which knows them by id; the component holds pairs of name and id so that it can cancel or look
 * them up by name. ScheduleTimer adds to both sides, and the cancelling methods remove from both.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace engine {

Component::~Component() = default;

Scene* Component::scene() const {
  return entity_ ? entity_->scene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // enabled_ is already changed here, so a hook that asks sees the new state. Before Awake or on
  // an inactive entity only the flag changes.
  if (awoken_ && Handles(kHookEnableDisable) && entity_ && entity_->activeInHierarchy()) {
    if (enabled)
      OnEnable();
    else
      OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && entity_ && entity_->activeInHierarchy();
}

void Component::ScheduleTimer(std::string name, double due, float period, bool repeating,
                              std::function<void()> fn) {
  // Without an entity scene() is null, so there is nowhere to put the timer.
  if (!entity_ || destroyed_) return;
  const uint64_t id = scene()->timers().Add(this, due, period, repeating, std::move(fn));
  if (!timers_) timers_ = std::make_unique<std::vector<TimerEntry>>();
  timers_->push_back(TimerEntry{std::move(name), id});
}

void Component::InvokeRepeating(std::string name, float firstDelay, float period,
                                std::function<void()> fn) {
  // Due times are absolute: a delay of 2 asked for at time 10 falls due at 12. A negative delay
  // counts as 0.
  ScheduleTimer(std::move(name), Time::time + std::max(0.0f, firstDelay), period, true,
                std::move(fn));
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
  ScheduleTimer(std::move(name), Time::time + std::max(0.0f, delay), 0, false, std::move(fn));
}

bool Component::IsInvoking(std::string_view name) const {
  if (!timers_) return false;
  return std::any_of(timers_->begin(), timers_->end(),
                     [&](const TimerEntry& t) { return t.name == name; });
}

void Component::CancelInvoke(std::string_view name) {
  if (!timers_) return;
  auto& list = *timers_;
  // Several timers may share a name, and all of them go. The scene's side comes first, because the
  // ids are lost with the entries.
  for (const TimerEntry& t : list)
    if (t.name == name) scene()->timers().Remove(t.id);
  std::erase_if(list, [&](const TimerEntry& t) { return t.name == name; });
}

void Component::CancelAllInvokes() {
  if (!timers_) return;
  for (const TimerEntry& t : *timers_) scene()->timers().Remove(t.id);
  timers_.reset();
}

// Drops the entry only and leaves the scene's timer list alone.
void Component::ForgetTimer(uint64_t id) {
  if (!timers_) return;
  std::erase_if(*timers_, [&](const TimerEntry& t) { return t.id == id; });
}

}  // namespace engine
