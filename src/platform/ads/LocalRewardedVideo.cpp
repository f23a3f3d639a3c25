/*
 * Plays the part of a video provider with a small state machine driven by game time. Load starts a
 * countdown that Advance runs down to kReady, Show starts a second one, and End finishes the
 * showing whether time ran out or Close was called. End only queues its events; the base class's
 * Update delivers them to the listeners.
 */
#include "platform/ads/LocalRewardedVideo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace engine {

LocalRewardedVideo::LocalRewardedVideo(float videoSeconds, float loadSeconds)
    : videoSeconds_(videoSeconds), loadSeconds_(loadSeconds) {}

void LocalRewardedVideo::Initialize(std::function<void()> done) {
  Log::Info("rewarded videos: demonstration videos of ", videoSeconds_,
            " s, no advertising service in this build");
  if (done) done();
}

void LocalRewardedVideo::Load(const std::string& unitId) {
  // Loading now would overwrite kPlaying, and the running video would never reach End or report
  // its closing.
  if (state_ == State::kPlaying) {
    Log::Warning("demonstration video: not loading another while one plays");
    return;
  }
  Log::Info("demonstration video: loading for unit \"", unitId, "\"");
  state_ = State::kLoading;
  loadLeft_ = loadSeconds_;
}

bool LocalRewardedVideo::Show() {
  if (state_ != State::kReady) {
    Log::Warning("demonstration video: none is loaded, nothing to show");
    return false;
  }
  Log::Info("demonstration video: playing (", videoSeconds_, " s)");
  state_ = State::kPlaying;
  timeLeft_ = videoSeconds_;
  return true;
}

std::string LocalRewardedVideo::ScreenText() const {
  if (state_ != State::kPlaying) return {};
  // Rounding up keeps the text from showing 0 while time is left: 4.2 reads "5 seconds" and 0.3
  // reads "1 second".
  const int seconds = int(std::ceil(std::max(timeLeft_, 0.0f)));
  return std::string(kScreenTitle) + "\n" + std::to_string(seconds) +
         (seconds == 1 ? " second" : " seconds") + " left";
}

void LocalRewardedVideo::Advance(float deltaTime) {
  if (deltaTime < 0) deltaTime = 0;
  if (state_ == State::kLoading) {
    loadLeft_ -= deltaTime;
    // Even a load time of 0 becomes ready only here, at the next Advance, not inside Load.
    if (loadLeft_ <= 0) {
      state_ = State::kReady;
      Log::Info("demonstration video: ready");
    }
  } else if (state_ == State::kPlaying) {
    timeLeft_ -= deltaTime;
    if (timeLeft_ <= 0) End(true);
  }
}

void LocalRewardedVideo::Close() {
  // Outside kPlaying this does nothing, so a showing posts its closing just once.
  if (state_ == State::kPlaying) End(false);
}

void LocalRewardedVideo::End(bool rewarded) {
  state_ = State::kFinished;
  timeLeft_ = 0;
  rewarded_ = rewarded;
  Log::Info(rewarded ? "demonstration video: watched to the end, reward earned"
                     : "demonstration video: closed early, no reward");
  // Update calls Advance before it collects posted events, so a video that runs out is heard in
  // that same Update; one ended by Close waits for the next.
  if (rewarded) Post(Event::kRewarded);
  Post(Event::kClosed);
}

}  // namespace engine
