#include "platform/ads/RewardedVideoService.h"

#include <algorithm>

namespace engine {

RewardedVideoService::~RewardedVideoService() {
  if (current_ == this) current_ = nullptr;
}

int RewardedVideoService::Subscribe(Event event, Listener listener) {
  subscriptions_.push_back({nextId_, event, std::move(listener)});
  return nextId_++;
}

void RewardedVideoService::Unsubscribe(int id) {
  std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void RewardedVideoService::Post(Event event) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(event);
}

void RewardedVideoService::Update(float deltaTime) {
  Advance(deltaTime);
  std::vector<Event> events;
  {
    std::lock_guard lock(postedMutex_);
    events.swap(posted_);
  }
  // An SDK may report the reward with the closing, in either order: the
  // game hears the reward first, so it still belongs to the showing.
  std::stable_partition(events.begin(), events.end(),
                        [](Event e) { return e == Event::kRewarded; });
  for (Event e : events) Deliver(e);
}

void RewardedVideoService::Deliver(Event event) {
  // A copy: listeners may subscribe or unsubscribe while being told.
  const std::vector<Subscription> now = subscriptions_;
  for (const Subscription& s : now) {
    const bool still = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                   [&](const Subscription& live) { return live.id == s.id; });
    if (s.event == event && still && s.listener) s.listener();
  }
}

}  // namespace engine
