/*
 * Counts blocks broken and built in the active scene and sends both totals as one event when the
 * app quits. The static counting calls find their instance through Of, so a call made while the
 * active scene does not hold the registered instance counts nothing. Start zeroes both counters,
 * and OnApplicationQuit reads them.
 */
#include "economy/AnalyticsEvents.h"

#include <exception>
#include <limits>
#include <stdexcept>

#include "platform/analytics/AnalyticsService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

void CountUp(int32_t& counter) {
  // Stops at the largest int32_t value, since one more step would be signed overflow.
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

}  // namespace

void AnalyticsEvents::Fields(engine::FieldVisitor& v) {
  v("BlockDestroyed", BlockDestroyed);
  v("BlockBuilded", BlockBuilded);
}

void AnalyticsEvents::Awake() {
  if (!current_) current_ = this;
}

void AnalyticsEvents::Start() {
  BlockDestroyed = 0;
  BlockBuilded = 0;
}

AnalyticsEvents* AnalyticsEvents::Of(const engine::Scene* scene) {
  AnalyticsEvents* events = current_.get();
  return events && scene && events->scene() == scene ? events : nullptr;
}

void AnalyticsEvents::CountBlockDestroyed() {
  if (AnalyticsEvents* events = Of(engine::Scene::Active())) CountUp(events->BlockDestroyed);
}

void AnalyticsEvents::CountBlockBuilded() {
  if (AnalyticsEvents* events = Of(engine::Scene::Active())) CountUp(events->BlockBuilded);
}

void AnalyticsEvents::OnApplicationQuit() {
  if (sent_) return;
  // Set before the attempt, so a failed send is logged once and not tried again on a second call.
  sent_ = true;
  try {
    engine::AnalyticsService* service = engine::AnalyticsService::Current();
    if (!service) throw std::runtime_error("no analytics service");
    const engine::AnalyticsService::Values values = {{"Block destroyed", BlockDestroyed},
                                                     {"Block builded", BlockBuilded}};
    if (!service->SendEvent(kEventName, values)) throw std::runtime_error("not sent");
  } catch (const std::exception& e) {
    engine::Log::Warning("Some error occoured");
    engine::Log::Info("usage event: ", e.what());
  }
}
