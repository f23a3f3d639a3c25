#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PremiumShopManager;
namespace engine {
class RewardedVideoService;
class Sprite;
class Text;
}  // namespace engine

// Rewarded videos from the shop: 5 coins for each one watched to the end,
// and a new video asked for after every closing.
class AdManager : public engine::Component {
 public:
  // The buttons of its window, which reach it through its registration.
  static void RegisterButtonOperations();
  // The first live one stays.
  static inline engine::Ref<AdManager> ad_manager;
  static constexpr int kReward = 5;
  static constexpr const char* kUnitId = "brumora-rewarded-coins";

  engine::RewardedVideoService* rewardBasedVideo = nullptr;
  const engine::Sprite* Coin = nullptr;
  engine::Ref<PremiumShopManager> coinManager;
  // The screen a provider without one of its own shows on (a demonstration
  // video), with its text.
  engine::Ref<engine::Entity> video_screen;
  engine::Ref<engine::Text> video_screen_text;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void RequestRewardBasedVideo();
  void ShowRewardedVideo();
  bool isRewardVideoAvailable() const;
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  // The close control of the video screen: ends the video early.
  void CloseVideo();

  bool showing() const { return showing_; }

 private:
  void Unsubscribe();

  int rewardedSubscription_ = 0;
  int closedSubscription_ = 0;
  bool showing_ = false;  // a video this manager started has not closed yet
  bool paid_ = false;     // the showing's reward has been paid
};
