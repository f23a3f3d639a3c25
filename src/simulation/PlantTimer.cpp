/*
 * Draws one random period per call and repeats the callback at it, waiting that long before the
 * first run too.
 */
#include "simulation/PlantTimer.h"

#include "platform/core/Component.h"
#include "platform/core/Random.h"

void PlantTimer::Start(engine::Component& owner, std::string name, int lo, int hi,
                       std::function<void()> run) {
  const float period = float(engine::Random::Range(lo, hi));
  owner.InvokeRepeating(std::move(name), period, period, std::move(run));
}
