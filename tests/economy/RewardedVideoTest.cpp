/*
 * Follows a rewarded video from loading to payment. AdManager listens to a provider, the shop
 * decides on opening whether to offer a video, and watching one adds 5 coins and a notice. Most
 * tests drive a scripted provider step by step, while the last uses LocalRewardedVideo with its
 * own screen. Both providers are fixture members, so they exist before the scene opens and outlive
 * it.
 */
#include <gtest/gtest.h>

#include "economy/AdManager.h"
#include "economy/PremiumShopManager.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "support/GameSceneFixture.h"
#include "support/ScriptedRewardedVideo.h"
#include "ui/PopupManager.h"

namespace {

using Event = engine::RewardedVideoService::Event;

class RewardedVideoTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    Open();
    shop = PremiumShopManager::premium_shop_manager.get();
    ads = AdManager::ad_manager.get();
    ASSERT_TRUE(shop && ads);
    // Starting from 3, one reward gives 8 and an unpaid video leaves 3, so neither result can be
    // mistaken for an empty balance.
    shop->setCoin_amount(3);
  }
  // The app hands the provider its frame before the scene's.
  void Play(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      sdk.Update(1.0f / 60);
      Frames(1);
    }
  }
  void OpenShop() {
    Tap("InventoryWindow/Inventory Button");
    Tap("InventoryWindow/Inventory/Premium Shop Button");
  }
  bool VideoControlShown() const { return shop->Ad_Button->activeSelf(); }
  // Counts exact matches, each adding 1. The history may hold earlier notices, so callers compare
  // with a count taken before.
  int Notices(const std::string& text) const {
    int n = 0;
    for (const std::string& t : PopupManager::history()) n += t == text;
    return n;
  }

  testsupport::ScriptedRewardedVideo sdk;  // made before the scene opens
  PremiumShopManager* shop = nullptr;
  AdManager* ads = nullptr;
};

TEST_F(RewardedVideoTest, TheVideoControlShowsOnlyWhenAVideoWasReadyAsTheShopOpened) {
  // Opening the scene alone initialises the provider and starts one load, before the shop is
  // touched.
  EXPECT_EQ(sdk.initialisations, 1);
  EXPECT_EQ(sdk.loads, 1);
  EXPECT_EQ(sdk.lastUnit, AdManager::kUnitId);
  OpenShop();
  EXPECT_FALSE(VideoControlShown());
  sdk.FinishLoading();
  Play(30);
  EXPECT_FALSE(VideoControlShown());  // decided when the shop opened
  Tap("PremiumShopWindow/Panel/Close Button");
  OpenShop();
  EXPECT_TRUE(VideoControlShown());
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysFiveOnceAndTheNextOneLoads) {
  sdk.FinishLoading();
  OpenShop();
  const int before = Notices("+5 Coins");
  Tap("PremiumShopWindow/Panel/Ad Button");
  ASSERT_EQ(sdk.shows, 1);
  // With the reward from watching to the end, this makes two for one showing. Only one may pay: 3
  // + 5 = 8, not 13.
  sdk.PostFromAnotherThread(Event::kRewarded);  // the SDK repeats itself
  sdk.WatchToTheEnd();
  Play();
  EXPECT_EQ(shop->getCoin_amount(), 8);
  EXPECT_EQ(Notices("+5 Coins"), before + 1);
  EXPECT_EQ(PopupManager::popup_manager->popup_list.back().sprite, ads->Coin);
  EXPECT_EQ(sdk.loads, 2);

  // A reward with no video of ours showing pays nothing.
  sdk.PostEvent(Event::kRewarded);
  Play();
  EXPECT_EQ(shop->getCoin_amount(), 8);
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyPaysNothingAndTheNextOneLoads) {
  sdk.FinishLoading();
  OpenShop();
  Tap("PremiumShopWindow/Panel/Ad Button");
  sdk.CloseEarly();
  Play();
  EXPECT_EQ(shop->getCoin_amount(), 3);
  EXPECT_EQ(sdk.loads, 2);
  EXPECT_FALSE(ads->showing());
}

TEST_F(RewardedVideoTest, TheProviderOutlivesTheSceneWithoutReachingIt) {
  EXPECT_EQ(sdk.listenerCount(), 2u);
  Close();
  EXPECT_EQ(sdk.listenerCount(), 0u);
  sdk.PostEvent(Event::kRewarded);
  sdk.PostEvent(Event::kClosed);
  // Posted events are handed out by Update(), so without this call the test would not show that
  // late events are harmless.
  sdk.Update(0.1f);  // nothing left to tell, nothing freed is touched
  EXPECT_EQ(sdk.loads, 1);
}

class DemonstrationVideoTest : public GameSceneFixture {
 protected:
  // Makes the demonstration provider current before the test calls Open(), so the scene finds it
  // while starting up.
  DemonstrationVideoTest() { engine::RewardedVideoService::SetCurrent(&demo); }
  void Play(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
    // 0.1 s gives 6 frames.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
      demo.Update(1.0f / 60);
      Frames(1);
    }
  }
  void WatchFromTheShop() {
    Tap("InventoryWindow/Inventory Button");
    Tap("InventoryWindow/Inventory/Premium Shop Button");
    Tap("PremiumShopWindow/Panel/Ad Button");
  }
  engine::LocalRewardedVideo demo{2.0f, 0.5f};
};

TEST_F(DemonstrationVideoTest, SaysOnScreenWhatItIsAndPaysWhenWatchedToTheEnd) {
  Open();
  PremiumShopManager* shop = PremiumShopManager::premium_shop_manager.get();
  // Lets the video get ready first, because the shop decides whether to offer it when it opens.
  Play(1);
  WatchFromTheShop();
  Play(0.1f);
  ASSERT_TRUE(Ui("VideoScreen")->activeSelf());
  EXPECT_NE(TextOf("VideoScreen/Text").find("Demonstration video"), std::string::npos);
  Play(2.5f);
  EXPECT_FALSE(Ui("VideoScreen")->activeSelf());
  EXPECT_EQ(shop->getCoin_amount(), 5);

  // The next one is closed early from its screen: nothing is paid.
  Tap("PremiumShopWindow/Panel/Close Button");
  WatchFromTheShop();
  Play(0.5f);
  Tap("VideoScreen/Close Button");
  // Runs longer than the 2.6 s of the full viewing above, so a late payment would show up in the
  // balance.
  Play(3);
  EXPECT_EQ(shop->getCoin_amount(), 5);
  EXPECT_FALSE(Ui("VideoScreen")->activeSelf());
}

}  // namespace
