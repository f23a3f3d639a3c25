#pragma once

// A stand-in for an advertising SDK that the test drives: it loads, gets
// ready, shows and posts its events only when told, from any thread.

#include <string>
#include <thread>

#include "platform/ads/RewardedVideoService.h"

namespace testsupport {

class ScriptedRewardedVideo : public engine::RewardedVideoService {
 public:
  ScriptedRewardedVideo() { SetCurrent(this); }

  void Initialize(std::function<void()> done) override {
    ++initialisations;
    if (done) done();
  }
  void Load(const std::string& unitId) override {
    ++loads;
    lastUnit = unitId;
    loading = true;
  }
  bool IsReady() const override { return ready; }
  bool Show() override {
    if (!ready) return false;
    ready = false;
    showing = true;
    ++shows;
    return true;
  }

  // What the SDK would do by itself.
  void FinishLoading() {
    if (!loading) return;
    loading = false;
    ready = true;
  }
  void WatchToTheEnd() {
    showing = false;
    Post(Event::kRewarded);
    Post(Event::kClosed);
  }
  void CloseEarly() {
    showing = false;
    Post(Event::kClosed);
  }
  void PostEvent(Event event) { Post(event); }
  // As SDKs do: the event comes from a thread of their own.
  void PostFromAnotherThread(Event event) {
    std::thread([this, event] { Post(event); }).join();
  }

  int initialisations = 0;
  int loads = 0;
  int shows = 0;
  std::string lastUnit;
  bool loading = false;
  bool ready = false;
  bool showing = false;
};

}  // namespace testsupport
