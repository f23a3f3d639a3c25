/*
 * Adds the simulation's state to a dump, reading the live scene without changing it. Each function
 * builds its own JSON value and moves it into the dump under one key, or leaves that key out when
 * its source is absent.
 */
#include "simulation/SimulationAutomation.h"

#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"
#include "simulation/CactusManager.h"
#include "simulation/DayCycle.h"
#include "simulation/SaplingManager.h"

namespace SimulationAutomation {

void DumpDay(const engine::Scene& scene, engine::JsonValue& dump) {
  const DayCycle* day = DayCycle::dayCycle.get();
  // The day cycle is reached through a static reference, so it may belong to another scene than
  // the one being dumped.
  if (!day || day->scene() != &scene) return;
  engine::JsonValue d = engine::JsonValue::MakeObject();
  d.Set("is_day", day->Day);
  d.Set("world_time", day->WorldTime);
  d.Set("t", day->t);
  dump.Set("day", std::move(d));
}

void DumpPlants(const engine::Scene& scene, engine::JsonValue& dump) {
  engine::Entity* container = scene.Find("Blocks");
  if (!container) return;
  engine::JsonValue plants = engine::JsonValue::MakeArray();
  for (const auto& child : container->children()) {
    if (child->destroyPending()) continue;
    if (!child->GetComponent<SaplingManager>() && !child->GetComponent<CactusManager>()) continue;
    engine::JsonValue plant = engine::JsonValue::MakeObject();
    const engine::Vector3 p = child->position();
    plant.Set("name", child->name());
    plant.Set("x", p.x);
    plant.Set("y", p.y);
    plants.Push(std::move(plant));
  }
  // A container without plants still gives an empty array; only a missing "Blocks" leaves the key
  // out.
  dump.Set("plants", std::move(plants));
}

}  // namespace SimulationAutomation
