#include "platform/ads/LocalRewardedVideo.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

using namespace engine;
using State = LocalRewardedVideo::State;
using Event = RewardedVideoService::Event;

namespace {

struct Recorder {
  std::vector<std::string> events;
  void Attach(RewardedVideoService& video) {
    video.Subscribe(Event::kRewarded, [this] { events.push_back("rewarded"); });
    video.Subscribe(Event::kClosed, [this] { events.push_back("closed"); });
  }
  std::function<void(bool)> Finished() {
    return [this](bool rewarded) { events.push_back(rewarded ? "finished 1" : "finished 0"); };
  }
};

}  // namespace

TEST(LocalRewardedVideoTest, WatchingToTheEndEarnsTheRewardThenCloses) {
  LocalRewardedVideo video(3.0f, 0.5f);
  Recorder record;
  record.Attach(video);
  bool initialised = false;
  video.Initialize([&] { initialised = true; });
  EXPECT_TRUE(initialised);
  EXPECT_NE(Log::Recent().find("no advertising service in this build"), std::string::npos);

  EXPECT_FALSE(video.IsReady());
  EXPECT_FALSE(video.Show(record.Finished()));
  video.Load("rewarded-unit");
  video.Update(0.25f);
  EXPECT_EQ(video.state(), State::kLoading);
  video.Update(0.25f);
  ASSERT_TRUE(video.IsReady());

  ASSERT_TRUE(video.Show(record.Finished()));
  EXPECT_TRUE(video.playing());
  EXPECT_FLOAT_EQ(video.timeLeft(), 3.0f);
  video.Load("rewarded-unit");  // ignored while playing
  video.Update(1.0f);
  video.Update(1.0f);
  EXPECT_NEAR(video.timeLeft(), 1.0f, 1e-5);
  EXPECT_TRUE(record.events.empty());
  video.Update(1.0f);
  EXPECT_EQ(record.events, (std::vector<std::string>{"rewarded", "closed", "finished 1"}));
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
  ASSERT_TRUE(video.Show(record.Finished()));
  video.Update(4.9f);
  video.Close();
  EXPECT_EQ(record.events, (std::vector<std::string>{"closed", "finished 0"}));
  EXPECT_FALSE(video.rewarded());
  EXPECT_EQ(video.state(), State::kLoading);
  video.Update(0.5f);
  EXPECT_TRUE(video.IsReady());

  video.Unsubscribe(reload);
  record.events.clear();
  ASSERT_TRUE(video.Show());
  video.Update(10.0f);
  EXPECT_EQ(record.events, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_EQ(video.state(), State::kFinished);  // nobody asked for another
}
