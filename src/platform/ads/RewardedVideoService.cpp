#include "platform/ads/RewardedVideoService.h"

#include <algorithm>

namespace engine {

int RewardedVideoService::Subscribe(Event event, Listener listener) {
  subscriptions_.push_back({nextId_, event, std::move(listener)});
  return nextId_++;
}

void RewardedVideoService::Unsubscribe(int id) {
  std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void RewardedVideoService::Notify(Event event) {
  // A copy: listeners may subscribe or unsubscribe while being told.
  const std::vector<Subscription> now = subscriptions_;
  for (const Subscription& s : now) {
    const bool still = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                   [&](const Subscription& live) { return live.id == s.id; });
    if (s.event == event && still && s.listener) s.listener();
  }
}

}  // namespace engine
