#pragma once

namespace engine {
class JsonValue;
class Scene;
}  // namespace engine

// The day cycle and the growing plants in the state dump.
namespace SimulationAutomation {
// "day": whether it is day, the time into the phase and the fade's progress.
void DumpDay(const engine::Scene& scene, engine::JsonValue& dump);
// "plants": every sapling and cactus, by name and place, in the blocks' order.
void DumpPlants(const engine::Scene& scene, engine::JsonValue& dump);
}  // namespace SimulationAutomation
