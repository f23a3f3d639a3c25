/*
 * Gives each water cell its own random tick period, also used as the first delay, so cells started
 * together spread their ticks.
 */
#include "simulation/WaterManager.h"

#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"

void WaterManager::Fields(engine::FieldVisitor& v) {
  LiquidManager::Fields(v);
  v("Cobblestone", Cobblestone);
}

void WaterManager::StartTicks() {
  const float period = engine::Random::Range(0.23f, 0.27f);
  InvokeRepeating("WaterTick", period, period, [this] { WaterTick(); });
}
