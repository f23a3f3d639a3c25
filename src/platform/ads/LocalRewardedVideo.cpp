#include "platform/ads/LocalRewardedVideo.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine {

LocalRewardedVideo::LocalRewardedVideo(float videoSeconds, float loadSeconds)
    : videoSeconds_(videoSeconds), loadSeconds_(loadSeconds) {}

void LocalRewardedVideo::Initialize(std::function<void()> done) {
  Log::Info("rewarded videos: local test video of ", videoSeconds_,
            " s, no advertising service in this build");
  if (done) done();
}

void LocalRewardedVideo::Load(const std::string& unitId) {
  if (state_ == State::kPlaying) {
    Log::Warning("local test video: not loading another while one plays");
    return;
  }
  Log::Info("local test video: loading for unit \"", unitId, "\"");
  state_ = State::kLoading;
  loadLeft_ = loadSeconds_;
}

bool LocalRewardedVideo::Show(std::function<void(bool rewarded)> onFinished) {
  if (state_ != State::kReady) {
    Log::Warning("local test video: none is loaded, nothing to show");
    return false;
  }
  Log::Info("local test video: playing (", videoSeconds_, " s)");
  state_ = State::kPlaying;
  timeLeft_ = videoSeconds_;
  onFinished_ = std::move(onFinished);
  return true;
}

void LocalRewardedVideo::Update(float deltaTime) {
  if (deltaTime < 0) deltaTime = 0;
  if (state_ == State::kLoading) {
    loadLeft_ -= deltaTime;
    if (loadLeft_ <= 0) {
      state_ = State::kReady;
      Log::Info("local test video: ready");
    }
  } else if (state_ == State::kPlaying) {
    timeLeft_ -= deltaTime;
    if (timeLeft_ <= 0) End(true);
  }
}

void LocalRewardedVideo::Close() {
  if (state_ == State::kPlaying) End(false);
}

void LocalRewardedVideo::End(bool rewarded) {
  state_ = State::kFinished;
  timeLeft_ = 0;
  rewarded_ = rewarded;
  Log::Info(rewarded ? "local test video: watched to the end, reward earned"
                     : "local test video: closed early, no reward");
  // Listeners may load the next video right away; the callback still runs.
  auto onFinished = std::move(onFinished_);
  onFinished_ = nullptr;
  if (rewarded) Notify(Event::kRewarded);
  Notify(Event::kClosed);
  if (onFinished) onFinished(rewarded);
}

}  // namespace engine
