#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// All named timers of a scene in one priority queue on game time: a frame
// costs work only for the timers that are due, however many are alive.
class TimerQueue {
 public:
  uint64_t Add(Component* owner, double due, float period, bool repeating,
               std::function<void()> fn);
  void Remove(uint64_t id);
  // Most runs of one repeating timer in one pass; the rest of its backlog
  // follows in the next frames.
  static constexpr uint32_t kMaxCatchUp = 1000;

  // Runs every timer due at or before now, earliest first (ties in creation
  // order); a repeating timer runs once for each of its periods that passed.
  void RunDue(double now);
  size_t liveCount() const { return timers_.size(); }

 private:
  struct Timer {
    Component* owner;
    float period;
    bool repeating;
    std::function<void()> fn;
  };
  struct Due {
    double at;
    uint64_t order;
    uint64_t id;
    uint32_t runsThisPass;  // a repeating timer's runs so far in this pass
    bool operator>(const Due& o) const { return at != o.at ? at > o.at : order > o.order; }
  };

  std::unordered_map<uint64_t, Timer> timers_;
  std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue_;
  uint64_t nextId_ = 1;
  uint64_t nextOrder_ = 1;
};

}  // namespace engine
