// Repeating timers after frames longer than their period (a slow phone, or a
// script's --frame-time): they run once for every period that passed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TimerQueue.h"

using namespace engine;

namespace {

class Ticker : public Component {};

struct TimerCatchUpTest : ::testing::Test {
  Scene scene{"Timers"};
  FrameRunner frames;
  Ticker* ticker = nullptr;
  void SetUp() override {
    Time::Reset();
    ticker = scene.CreateEntity("t")->AddComponent<Ticker>();
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) frames.Frame(&scene, dt);
  }
};

TEST_F(TimerCatchUpTest, LongFramesRunEveryPeriodThatPassed) {
  int runs = 0;
  ticker->InvokeRepeating("Flow", 0.25f, 0.25f, [&] { ++runs; });
  Frames(1, 1);  // the frame at 0 s: nothing is due yet
  EXPECT_EQ(runs, 0);
  Frames(1, 1);  // at 1 s: due at 0.25, 0.5, 0.75 and 1
  EXPECT_EQ(runs, 4);
  Frames(2, 1);
  EXPECT_EQ(runs, 12);
}

TEST_F(TimerCatchUpTest, CatchUpRunsInTimeOrderAcrossTimers) {
  std::string order;
  ticker->InvokeRepeating("A", 0.5f, 0.5f, [&] { order += 'a'; });     // 0.5, 1, 1.5
  ticker->InvokeRepeating("B", 0.25f, 0.375f, [&] { order += 'b'; });  // 0.25, 0.625, 1, 1.375
  Frames(2, 1.5f);
  // Both are due at 1 s; A's run there was scheduled first.
  EXPECT_EQ(order, "bababba");
}

TEST_F(TimerCatchUpTest, ATinyPeriodIsBoundedPerFrameAndLosesNothing) {
  int runs = 0;
  ticker->InvokeRepeating("Spin", 0.0001220703125f, 0.0001220703125f, [&] { ++runs; });  // 2^-13
  Frames(1, 1);
  Frames(1, 0);  // 8192 periods have passed at 1 s
  EXPECT_EQ(runs, int(TimerQueue::kMaxCatchUp));
  Frames(8, 0);  // more frames at 1 s work off the backlog
  EXPECT_EQ(runs, 8192);
}

}  // namespace
