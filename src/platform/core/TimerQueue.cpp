#include "platform/core/TimerQueue.h"

#include "platform/core/Component.h"

namespace engine {

uint64_t TimerQueue::Add(Component* owner, double due, float period, bool repeating,
                         std::function<void()> fn) {
  const uint64_t id = nextId_++;
  timers_.emplace(id, Timer{owner, period, repeating, std::move(fn)});
  queue_.push(Due{due, nextOrder_++, id});
  return id;
}

void TimerQueue::Remove(uint64_t id) {
  timers_.erase(id);
}

void TimerQueue::RunDue(double now) {
  // Occurrences scheduled by this pass for "now" or earlier wait for the next
  // frame, so a zero period cannot spin.
  const uint64_t orderLimit = nextOrder_;
  while (!queue_.empty() && queue_.top().at <= now && queue_.top().order < orderLimit) {
    const Due due = queue_.top();
    queue_.pop();
    auto it = timers_.find(due.id);
    if (it == timers_.end()) continue;  // cancelled: dropped lazily
    Timer& timer = it->second;
    Component* owner = timer.owner;
    if (timer.repeating) {
      const double period = timer.period > 0 ? timer.period : 0;
      queue_.push(Due{due.at + period, nextOrder_++, due.id});
      auto fn = timer.fn;  // the callback may cancel (and so free) its own timer
      fn();
    } else {
      auto fn = std::move(timer.fn);
      timers_.erase(it);
      owner->ForgetTimer(due.id);
      fn();
    }
  }
}

}  // namespace engine
