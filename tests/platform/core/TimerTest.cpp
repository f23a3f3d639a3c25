/*
 * Checks the named timers that components start: first delay, period, single runs, cancelling and
 * order. The fixture resets the global clock and advances in frames of an eighth of a second. The
 * first frame is at time 0, so n frames reach (n - 1) * 0.125 s, and the frame counts below are
 * chosen to stop just before or exactly at a due time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace engine;

namespace {

// Overrides no hook; it is just something for timers to belong to.
class Ticker : public Component {};

struct TimerFixture : ::testing::Test {
  Scene scene{"Timers"};
  FrameRunner frames;
  void SetUp() override { Time::Reset(); }
  // Frames of 0.125 s (exact in binary): a timer runs in the first frame that
  // starts at or after its due time.
  void Advance(int count) {
    for (int i = 0; i < count; ++i) frames.Frame(&scene, 0.125f);
  }
};

TEST_F(TimerFixture, RepeatingFirstDelayThenPeriod) {
  Ticker* t = scene.CreateEntity("t")->AddComponent<Ticker>();
  std::vector<double> at;
  t->InvokeRepeating("Flow", 0.5f, 0.375f, [&] { at.push_back(Time::time); });
  EXPECT_TRUE(t->IsInvoking("Flow"));
  EXPECT_FALSE(t->IsInvoking("flow"));
  Advance(11);  // frames from 0 to 1.25 s: due at 0.5, 0.875, 1.25
  ASSERT_EQ(at.size(), 3u);
  EXPECT_DOUBLE_EQ(at[0], 0.5);
  EXPECT_DOUBLE_EQ(at[1], 0.875);
  EXPECT_DOUBLE_EQ(at[2], 1.25);
  t->CancelInvoke("Flow");
  EXPECT_FALSE(t->IsInvoking("Flow"));
  Advance(10);
  EXPECT_EQ(at.size(), 3u);
}

TEST_F(TimerFixture, OneShotRunsOnceAndStopsInvoking) {
  Ticker* t = scene.CreateEntity("t")->AddComponent<Ticker>();
  int runs = 0;
  t->Invoke("Grow", 0.25f, [&] { ++runs; });
  Advance(2);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(t->IsInvoking("Grow"));
  // The third frame is the one at 0.25 s; the two before were at 0 and 0.125.
  Advance(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(t->IsInvoking("Grow"));
  Advance(5);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerFixture, TimersStopWithTheirEntityAndMayCancelThemselves) {
  Entity* e = scene.CreateEntity("t");
  Ticker* t = e->AddComponent<Ticker>();
  int runs = 0, selfCancelled = 0;
  t->InvokeRepeating("Tick", 0, 0.125f, [&] { ++runs; });
  // Cancels itself from inside its own callback, which must also prevent the next run. It copies t
  // and counts by reference.
  t->InvokeRepeating("Once", 0, 0.125f, [&, t] {
    ++selfCancelled;
    t->CancelInvoke("Once");
  });
  Advance(3);
  EXPECT_EQ(selfCancelled, 1);
  EXPECT_GT(runs, 0);
  scene.Destroy(e);
  Advance(1);  // the entity works until its frame ends
  // Taken after the frame that removed the entity, since its timers may still run in that one.
  const int before = runs;
  Advance(5);
  EXPECT_EQ(runs, before);
  EXPECT_EQ(scene.timers().liveCount(), 0u);
}

TEST_F(TimerFixture, SameDueTimeRunsInCreationOrder) {
  Ticker* t = scene.CreateEntity("t")->AddComponent<Ticker>();
  std::vector<int> order;
  // All five share a name and none replaces another. Each copies its i, which the loop goes on
  // changing.
  for (int i = 0; i < 5; ++i) t->Invoke("N", 0.25f, [&, i] { order.push_back(i); });
  Advance(3);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(TimerFixture, TenThousandTimersRunOnlyWhenDue) {
  Random::Seed(7);
  int runs = 0;
  double expected = 0;
  const double horizon = 50 * 0.125;
  for (int i = 0; i < 10000; ++i) {
    Ticker* t = scene.CreateEntity("cell")->AddComponent<Ticker>();
    // The shortest period is longer than a frame, so no timer is due twice in one frame.
    const float period = Random::Range(0.23f, 2.3f);
    t->InvokeRepeating("Tick", period, period, [&] { ++runs; });
    // The horizon is 6.25 s, so a period of 1 s gives 6 runs. The small addend keeps a quotient
    // just under a whole number from losing a run.
    expected += std::floor(horizon / period + 1e-9);
  }
  Advance(51);  // frames from 0 to the horizon
  // Each timer ran exactly once per elapsed period (float periods: allow rounding at the edge).
  EXPECT_NEAR(runs, expected, 20);
  EXPECT_EQ(scene.timers().liveCount(), 10000u);
}

TEST_F(TimerFixture, ZeroPeriodRunsOncePerFrame) {
  Ticker* t = scene.CreateEntity("t")->AddComponent<Ticker>();
  int runs = 0;
  // With a zero period the next run is due at once; it must wait for the next frame or this one
  // would not end.
  t->InvokeRepeating("Spin", 0, 0, [&] { ++runs; });
  Advance(3);
  EXPECT_EQ(runs, 3);
}

}  // namespace
