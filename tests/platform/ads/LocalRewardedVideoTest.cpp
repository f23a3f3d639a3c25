/*
 * Drives rewarded videos by hand and checks what their listeners hear. Events posted to a service
 * wait until the next Update, which delivers them on the calling thread, rewards before closings.
 * A local video also moves from loading to ready and from playing to finished by the time given to
 * Update, so the tests choose exact lengths and need no real waiting.
 */
#include "platform/ads/LocalRewardedVideo.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/NoRewardedVideo.h"
#include "platform/core/Log.h"
#include "support/ScriptedRewardedVideo.h"

using namespace engine;
using State = LocalRewardedVideo::State;
using Event = RewardedVideoService::Event;

namespace {

// The callbacks capture this, so a Recorder must stay where it is for as long as the video may
// call it.
struct Recorder {
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  void Attach(RewardedVideoService& video) {
    video.Subscribe(Event::kRewarded, [this] { Note("rewarded"); });
    video.Subscribe(Event::kClosed, [this] { Note("closed"); });
  }
  void Note(const char* what) {
    events.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
};

}  // namespace

TEST(RewardedVideoServiceTest, EventsReachTheMainThreadAtUpdateRewardsFirst) {
  testsupport::ScriptedRewardedVideo sdk;
  Recorder record;
  record.Attach(sdk);
  // The SDK reports the closing before the reward, from its own thread.
  sdk.PostFromAnotherThread(Event::kClosed);
  sdk.PostFromAnotherThread(Event::kRewarded);
  EXPECT_TRUE(record.events.empty());  // nothing behind the game's back
  sdk.Update(0.016f);
  EXPECT_EQ(record.events, (std::vector<std::string>{"rewarded", "closed"}));
  for (auto id : record.threads) EXPECT_EQ(id, std::this_thread::get_id());
  sdk.Update(0.016f);
  EXPECT_EQ(record.events.size(), 2u);  // each event once

  // A listener that leaves while being told hears nothing more.
  int heard = 0;
  // Declared before the call because the listener reads it by reference; it runs only at Update,
  // when Subscribe has already returned the real id.
  int id = 0;
  id = sdk.Subscribe(Event::kClosed, [&] {
    ++heard;
    sdk.Unsubscribe(id);
  });
  // Both closings are queued before one Update. The first makes the listener unsubscribe, so the
  // second must pass it by although it was already waiting.
  sdk.PostEvent(Event::kClosed);
  sdk.PostEvent(Event::kClosed);
  sdk.Update(0.016f);
  EXPECT_EQ(heard, 1);
}

TEST(RewardedVideoServiceTest, WithoutAnAdvertisingServiceNoVideoIsEverReady) {
  NoRewardedVideo none;
  bool initialised = false;
  none.Initialize([&] { initialised = true; });
  EXPECT_TRUE(initialised);
  EXPECT_NE(Log::Recent().find("no advertising service"), std::string::npos);
  none.Load("rewarded-unit");
  // 600 steps of 0.1 s are about a minute, so a video that was merely slow to load would show up.
  for (int i = 0; i < 600; ++i) none.Update(0.1f);
  EXPECT_FALSE(none.IsReady());
  EXPECT_FALSE(none.Show());
  EXPECT_EQ(none.ScreenText(), "");
}

TEST(LocalRewardedVideoTest, WatchingToTheEndEarnsTheRewardThenCloses) {
  LocalRewardedVideo video(3.0f, 0.5f);
  Recorder record;
  record.Attach(video);
  bool initialised = false;
  video.Initialize([&] { initialised = true; });
  EXPECT_TRUE(initialised);
  EXPECT_NE(Log::Recent().find("no advertising service in this build"), std::string::npos);

  EXPECT_FALSE(video.IsReady());
  EXPECT_FALSE(video.Show());
  video.Load("rewarded-unit");
  // Two quarter seconds add up to exactly the 0.5 s load time given above; both values are exact
  // in binary, so no rounding can delay readiness.
  video.Update(0.25f);
  EXPECT_EQ(video.state(), State::kLoading);
  video.Update(0.25f);
  ASSERT_TRUE(video.IsReady());
  EXPECT_EQ(video.ScreenText(), "");

  ASSERT_TRUE(video.Show());
  EXPECT_TRUE(video.playing());
  EXPECT_EQ(video.ScreenText(), std::string(LocalRewardedVideo::kScreenTitle) + "\n3 seconds left");
  video.Load("rewarded-unit");  // ignored while playing
  video.Update(1.0f);
  video.Update(1.0f);
  EXPECT_NE(video.ScreenText().find("1 second left"), std::string::npos);
  EXPECT_TRUE(record.events.empty());
  // The third second reaches the 3 s length, and this same Update already delivers both events.
  video.Update(1.0f);
  EXPECT_EQ(record.events, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_EQ(video.state(), State::kFinished);
  EXPECT_TRUE(video.rewarded());
  EXPECT_FALSE(video.Show());  // each video plays once
}

TEST(LocalRewardedVideoTest, ClosingEarlyPaysNothingAndTheNextVideoLoads) {
  LocalRewardedVideo video(5.0f, 0.5f);
  Recorder record;
  record.Attach(video);
  // As the game does: a new video is requested whenever one closes.
  const int reload = video.Subscribe(Event::kClosed, [&] { video.Load("rewarded-unit"); });
  video.Load("rewarded-unit");
  video.Update(0.5f);
  ASSERT_TRUE(video.Show());
  // 4.9 s of 5 s is just short of the end, so Close must not pay.
  video.Update(4.9f);
  video.Close();
  // No time passes, yet the queued closing is delivered. The reload listener calls Load during
  // that delivery, which is why the state is already kLoading below.
  video.Update(0);
  EXPECT_EQ(record.events, (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(video.rewarded());
  EXPECT_EQ(video.state(), State::kLoading);
  video.Update(0.5f);
  EXPECT_TRUE(video.IsReady());

  video.Unsubscribe(reload);
  record.events.clear();
  ASSERT_TRUE(video.Show());
  // One step far past the 5 s length still gives a single reward and a single closing.
  video.Update(10.0f);
  EXPECT_EQ(record.events, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_EQ(video.state(), State::kFinished);  // nobody asked for another
}
