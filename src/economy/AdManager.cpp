/*
 * Runs one rewarded video at a time and turns its reward into coins. Start takes the current
 * provider, requests a first video and subscribes to two events. ShowRewardedVideo opens a
 * showing, the rewarded event pays for it, and the closed event ends it and requests the next. The
 * flags showing_ and paid_ carry this state between button presses, provider events and Update,
 * which mirrors the provider's text onto the video screen.
 */
#include "economy/AdManager.h"

#include "economy/PremiumShopManager.h"
#include "platform/ads/RewardedVideoService.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ButtonAction.h"
#include "platform/ui/Text.h"
#include "ui/PopupManager.h"

namespace {

AdManager* Ads() {
  return AdManager::ad_manager.get();
}

}  // namespace

void AdManager::RegisterButtonOperations() {
  // Ads is passed as a function, not called here, so no manager has to exist yet at registration.
  engine::ButtonAction::RegisterOnInstance<AdManager, &AdManager::ShowRewardedVideo>(
      "AdManager.ShowRewardedVideo", Ads);
  engine::ButtonAction::RegisterOnInstance<AdManager, &AdManager::CloseVideo>(
      "AdManager.CloseVideo", Ads);
}

void AdManager::Fields(engine::FieldVisitor& v) {
  v("Coin", Coin);
  v("coinManager", coinManager);
  v("video_screen", video_screen);
  v("video_screen_text", video_screen_text);
}

void AdManager::Awake() {
  if (!ad_manager) ad_manager = this;
}

void AdManager::Start() {
  rewardBasedVideo = engine::RewardedVideoService::Current();
  if (!rewardBasedVideo) {
    engine::Log::Info("rewarded videos: no provider in this run");
    return;
  }
  rewardBasedVideo->Initialize([] {});
  RequestRewardBasedVideo();
  // The provider outlives the scene: these go again when this manager does.
  engine::Ref<AdManager> self(this);
  rewardedSubscription_ =
      rewardBasedVideo->Subscribe(engine::RewardedVideoService::Event::kRewarded, [self] {
        // The callback holds a Ref instead of a bare this, so an event arriving after the manager
        // is gone does nothing.
        if (AdManager* ads = self.get()) ads->HandleRewardBasedVideoRewarded();
      });
  closedSubscription_ =
      rewardBasedVideo->Subscribe(engine::RewardedVideoService::Event::kClosed, [self] {
        if (AdManager* ads = self.get()) ads->HandleRewardBasedVideoClosed();
      });
}

void AdManager::Update() {
  engine::Entity* screen = video_screen.get();
  if (!screen) return;
  // Empty text stands for a hidden screen. SetActive is called only when the state changes, and
  // the label keeps its last text while hidden.
  const std::string text =
      showing_ && rewardBasedVideo ? rewardBasedVideo->ScreenText() : std::string();
  if (screen->activeSelf() != !text.empty()) screen->SetActive(!text.empty());
  if (engine::Text* label = video_screen_text.get(); label && !text.empty()) label->text = text;
}

void AdManager::OnDestroy() {
  Unsubscribe();
}

void AdManager::Unsubscribe() {
  // Only from the provider this manager subscribed to, if it is still the one.
  if (rewardBasedVideo && rewardBasedVideo == engine::RewardedVideoService::Current()) {
    rewardBasedVideo->Unsubscribe(rewardedSubscription_);
    rewardBasedVideo->Unsubscribe(closedSubscription_);
  }
  // Cleared even if the provider has been replaced, since the numbers mean nothing to another one.
  rewardedSubscription_ = closedSubscription_ = 0;
}

void AdManager::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->Load(kUnitId);
}

void AdManager::ShowRewardedVideo() {
  if (!rewardBasedVideo || showing_) return;
  // A refused Show leaves both flags alone, so the button can be tried again. Once it succeeds,
  // resetting paid_ gives the new showing its own single payment.
  if (!rewardBasedVideo->Show()) return;
  showing_ = true;
  paid_ = false;
}

bool AdManager::isRewardVideoAvailable() const {
  return rewardBasedVideo && rewardBasedVideo->IsReady();
}

void AdManager::HandleRewardBasedVideoRewarded() {
  // Only a video shown from here pays, and each showing pays once.
  if (!showing_ || paid_) {
    engine::Log::Warning("rewarded videos: a reward ",
                         showing_ ? "already paid" : "without a video", " is ignored");
    return;
  }
  // A second reward event in the same showing is now turned away, so it pays 5 coins and not 10.
  paid_ = true;
  // A coinManager set on this component wins over the globally registered shop manager.
  PremiumShopManager* coins =
      coinManager ? coinManager.get() : PremiumShopManager::premium_shop_manager.get();
  if (coins) coins->changeCoin_amount(kReward);
  // The amount is spelled out in the text, so it has to change together with kReward.
  if (PopupManager* popups = PopupManager::popup_manager.get()) popups->ShowPopup("+5 Coins", Coin);
}

void AdManager::HandleRewardBasedVideoClosed() {
  // Runs whether or not the reward was paid, so a video closed early also frees the button and
  // requests another.
  showing_ = false;
  RequestRewardBasedVideo();
}

void AdManager::CloseVideo() {
  // showing_ stays set here; clearing it is left to the closed event's handler.
  if (showing_ && rewardBasedVideo) rewardBasedVideo->Close();
}
