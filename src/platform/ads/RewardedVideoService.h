#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What the game asks of a rewarded-video provider: set up, load a video for an
// ad unit, tell whether one is ready, show it, and two events: rewarded (the
// video was watched to the end) and closed. A provider may post its events
// from any thread; listeners hear them on the main thread, in Update(), and
// within one delivery a reward always comes before a closing.
class RewardedVideoService {
 public:
  enum class Event { kRewarded, kClosed };
  using Listener = std::function<void()>;

  virtual ~RewardedVideoService();

  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsReady() const = 0;
  // Starts the loaded video; false, and nothing happens, when none is ready.
  virtual bool Show() = 0;
  // Ends a showing video before its end (no reward), where the game draws the
  // video's screen itself.
  virtual void Close() {}
  // While a video shows: the text the game must put on screen because the
  // provider draws nothing of its own (a local demonstration); empty for a
  // provider with its own screen, and while nothing shows.
  virtual std::string ScreenText() const { return {}; }

  // Main thread, once a frame: the provider moves on by deltaTime seconds of
  // game time, then the events posted since the last call are delivered.
  void Update(float deltaTime);

  // Returns an id for Unsubscribe (call it before the listener's owner goes).
  int Subscribe(Event event, Listener listener);
  void Unsubscribe(int id);
  size_t listenerCount() const { return subscriptions_.size(); }

  // The provider the game uses, if any.
  static RewardedVideoService* Current() { return current_; }
  static void SetCurrent(RewardedVideoService* service) { current_ = service; }

 protected:
  virtual void Advance(float /*deltaTime*/) {}
  // Any thread: the event waits for the next Update.
  void Post(Event event);

 private:
  struct Subscription {
    int id;
    Event event;
    Listener listener;
  };
  void Deliver(Event event);

  std::vector<Subscription> subscriptions_;  // main thread only
  int nextId_ = 1;
  std::mutex postedMutex_;
  std::vector<Event> posted_;
  static inline RewardedVideoService* current_ = nullptr;
};

}  // namespace engine
