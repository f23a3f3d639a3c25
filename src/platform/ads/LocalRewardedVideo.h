#pragma once

#include "platform/ads/RewardedVideoService.h"

namespace engine {

// This build has no advertising service. This provider plays a local test
// video instead: a fixed few seconds of game time, which the interface shows
// as a panel with the time left and can close early. Watching it to the end
// earns the reward like a real video would; it never shows or fetches an ad.
class LocalRewardedVideo : public RewardedVideoService {
 public:
  enum class State { kIdle, kLoading, kReady, kPlaying, kFinished };
  static constexpr const char* kPanelText =
      "Local test video - no advertising service in this build";

  explicit LocalRewardedVideo(float videoSeconds = 5.0f, float loadSeconds = 0.5f);

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& unitId) override;
  bool IsReady() const override { return state_ == State::kReady; }
  bool Show(std::function<void(bool rewarded)> onFinished = {}) override;
  void Update(float deltaTime) override;

  // Closes a playing video before its end: no reward.
  void Close();

  State state() const { return state_; }
  bool playing() const { return state_ == State::kPlaying; }
  float timeLeft() const { return timeLeft_; }
  float duration() const { return videoSeconds_; }
  // Whether the last video that ended was watched to the end.
  bool rewarded() const { return rewarded_; }

 private:
  void End(bool rewarded);

  float videoSeconds_;
  float loadSeconds_;
  State state_ = State::kIdle;
  float loadLeft_ = 0;
  float timeLeft_ = 0;
  bool rewarded_ = false;
  std::function<void(bool)> onFinished_;
};

}  // namespace engine
