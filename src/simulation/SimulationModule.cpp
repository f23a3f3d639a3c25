#include "simulation/SimulationModule.h"

#include "platform/core/ComponentRegistry.h"
#include "simulation/DayCycle.h"

void RegisterSimulationModule() {
  BRUMORA_REGISTER_COMPONENT(DayCycle);
}
