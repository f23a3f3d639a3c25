#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the game asks of a rewarded-video provider: set up, load a video for
// an ad unit, tell whether one is ready, show it. Events and callbacks are
// delivered on the main thread, from Update(); the reward (the video was
// watched to the end) always comes before the closing.
class RewardedVideoService {
 public:
  enum class Event { kRewarded, kClosed };
  using Listener = std::function<void()>;

  virtual ~RewardedVideoService() {
    if (current_ == this) current_ = nullptr;
  }

  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsReady() const = 0;
  // Starts the loaded video; false, and nothing happens, when none is ready.
  // onFinished(rewarded) runs after the closed event.
  virtual bool Show(std::function<void(bool rewarded)> onFinished = {}) = 0;
  // Advances the provider by deltaTime seconds of game time.
  virtual void Update(float deltaTime) = 0;

  // Returns an id for Unsubscribe (call it before the listener's owner goes).
  int Subscribe(Event event, Listener listener);
  void Unsubscribe(int id);

  // The provider the game uses, if any.
  static RewardedVideoService* Current() { return current_; }
  static void SetCurrent(RewardedVideoService* service) { current_ = service; }

 protected:
  void Notify(Event event);

 private:
  struct Subscription {
    int id;
    Event event;
    Listener listener;
  };
  std::vector<Subscription> subscriptions_;
  int nextId_ = 1;
  static inline RewardedVideoService* current_ = nullptr;
};

}  // namespace engine
