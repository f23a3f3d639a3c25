/*
 * Checks that quitting sends the counts of destroyed and built blocks as a single analytics event,
 * and that a failed send is logged. A recording service takes the place of the real one, and
 * BroadcastQuit() on a hand-built scene triggers the send.
 */
#include <gtest/gtest.h>

#include "economy/AnalyticsEvents.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/FrameRunner.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

struct RecordingAnalytics : engine::AnalyticsService {
  RecordingAnalytics() { SetCurrent(this); }
  bool SendEvent(const std::string& name, const Values& values) override {
    // Recorded before the result is returned, so a send that reports failure is still counted.
    sent.emplace_back(name, values);
    return works;
  }
  std::vector<std::pair<std::string, Values>> sent;
  bool works = true;
};

TEST(UsageEventTest, QuittingSendsTheBlockCountsOnce) {
  RecordingAnalytics analytics;
  engine::Scene scene("Brumora");
  engine::Scene::SetActive(&scene);
  scene.CreateEntity("Analytics")->AddComponent<AnalyticsEvents>();
  engine::FrameRunner().Frame(&scene, 1.0f / 60);
  for (int i = 0; i < 3; ++i) AnalyticsEvents::CountBlockDestroyed();
  AnalyticsEvents::CountBlockBuilded();
  scene.BroadcastQuit();
  // The second quit must add nothing, which leaves one event holding 3 destroyed and 1 built.
  scene.BroadcastQuit();
  ASSERT_EQ(analytics.sent.size(), 1u);
  EXPECT_EQ(analytics.sent[0].first, "Block information");
  EXPECT_EQ(analytics.sent[0].second,
            (engine::AnalyticsService::Values{{"Block destroyed", 3}, {"Block builded", 1}}));
  engine::Scene::SetActive(nullptr);
}

TEST(UsageEventTest, AFailedSendIsLoggedAndQuittingGoesOn) {
  RecordingAnalytics analytics;
  analytics.works = false;
  engine::Scene scene("Brumora");
  engine::Scene::SetActive(&scene);
  scene.CreateEntity("Analytics")->AddComponent<AnalyticsEvents>();
  engine::FrameRunner().Frame(&scene, 1.0f / 60);
  scene.BroadcastQuit();
  EXPECT_EQ(analytics.sent.size(), 1u);
  EXPECT_NE(engine::Log::Recent().find("Some error occoured"), std::string::npos);
  engine::Scene::SetActive(nullptr);
}

}  // namespace
