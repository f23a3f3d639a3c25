#include "simulation/SimulationAutomation.h"

#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"
#include "simulation/DayCycle.h"

namespace SimulationAutomation {

void DumpDay(const engine::Scene& scene, engine::JsonValue& dump) {
  const DayCycle* day = DayCycle::dayCycle.get();
  if (!day || day->scene() != &scene) return;
  engine::JsonValue d = engine::JsonValue::MakeObject();
  d.Set("is_day", day->Day);
  d.Set("world_time", day->WorldTime);
  d.Set("t", day->t);
  dump.Set("day", std::move(d));
}

}  // namespace SimulationAutomation
