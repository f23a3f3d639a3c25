#include "platform/core/TimerQueue.h"

#include "platform/core/Component.h"

namespace engine {

uint64_t TimerQueue::Add(Component* owner, double due, float period, bool repeating,
                         std::function<void()> fn) {
  const uint64_t id = nextId_++;
  timers_.emplace(id, Timer{owner, period, repeating, std::move(fn)});
  queue_.push(Due{due, nextOrder_++, id, 0});
  return id;
}

void TimerQueue::Remove(uint64_t id) {
  timers_.erase(id);
}

void TimerQueue::RunDue(double now) {
  // A repeating timer catches up: after a frame longer than its period it runs
  // once for every period that passed, in time order with the others. Anything
  // else scheduled by this pass for "now" or earlier (a new timer, a zero
  // period, a catch-up beyond kMaxCatchUp) waits for the next frame, so
  // nothing can spin.
  const uint64_t orderLimit = nextOrder_;
  std::vector<Due> nextFrame;
  while (!queue_.empty() && queue_.top().at <= now) {
    const Due due = queue_.top();
    queue_.pop();
    auto it = timers_.find(due.id);
    if (it == timers_.end()) continue;  // cancelled: dropped lazily
    // Runs so far in this pass; a count left from an earlier pass is stale.
    const uint32_t runsBefore = due.order < orderLimit ? 0 : due.runsThisPass;
    if (due.order >= orderLimit && runsBefore == 0) {
      nextFrame.push_back(due);
      continue;
    }
    Timer& timer = it->second;
    Component* owner = timer.owner;
    if (timer.repeating) {
      const double period = timer.period > 0 ? timer.period : 0;
      const uint32_t runs = runsBefore + 1;
      const bool catchUp = period > 0 && runs < kMaxCatchUp;
      queue_.push(Due{due.at + period, nextOrder_++, due.id, catchUp ? runs : 0});
      auto fn = timer.fn;  // the callback may cancel (and so free) its own timer
      fn();
    } else {
      auto fn = std::move(timer.fn);
      timers_.erase(it);
      owner->ForgetTimer(due.id);
      fn();
    }
  }
  for (const Due& due : nextFrame) queue_.push(due);
}

}  // namespace engine
