#include "simulation/SimulationModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "simulation/DayCycle.h"
#include "simulation/SimulationAutomation.h"

void RegisterSimulationModule() {
  BRUMORA_REGISTER_COMPONENT(DayCycle);

  engine::Automation::RegisterDumpSection("day", &SimulationAutomation::DumpDay);
}
