#pragma once

#include "platform/ads/RewardedVideoService.h"

namespace engine {

// A demonstration of rewarded videos for a build without an advertising
// service, used only when asked for (--demo-videos): a "video" is a few
// seconds of game time on a screen the game draws with ScreenText(), which
// says it is a demonstration; the player may close it early. Watching it to
// the end earns the reward like a real video would. It never shows or fetches
// an ad.
class LocalRewardedVideo : public RewardedVideoService {
 public:
  enum class State { kIdle, kLoading, kReady, kPlaying, kFinished };
  static constexpr const char* kScreenTitle =
      "Demonstration video - this build shows no advertising";

  explicit LocalRewardedVideo(float videoSeconds = 5.0f, float loadSeconds = 0.5f);

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& unitId) override;
  bool IsReady() const override { return state_ == State::kReady; }
  bool Show() override;
  // Closes a playing video before its end: no reward.
  void Close() override;
  std::string ScreenText() const override;

  State state() const { return state_; }
  bool playing() const { return state_ == State::kPlaying; }
  float timeLeft() const { return timeLeft_; }
  float duration() const { return videoSeconds_; }
  // Whether the last video that ended was watched to the end.
  bool rewarded() const { return rewarded_; }

 protected:
  void Advance(float deltaTime) override;

 private:
  void End(bool rewarded);

  float videoSeconds_;
  float loadSeconds_;
  State state_ = State::kIdle;
  float loadLeft_ = 0;
  float timeLeft_ = 0;
  bool rewarded_ = false;
};

}  // namespace engine
