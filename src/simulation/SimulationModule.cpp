#include "simulation/SimulationModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "simulation/CactusManager.h"
#include "simulation/DayCycle.h"
#include "simulation/GrassGrow.h"
#include "simulation/LeavesManager.h"
#include "simulation/SaplingManager.h"
#include "simulation/SimulationAutomation.h"
#include "simulation/TorchManager.h"

void RegisterSimulationModule() {
  BRUMORA_REGISTER_COMPONENT(CactusManager);
  BRUMORA_REGISTER_COMPONENT(DayCycle);
  BRUMORA_REGISTER_COMPONENT(GrassGrow);
  BRUMORA_REGISTER_COMPONENT(LeavesManager);
  BRUMORA_REGISTER_COMPONENT(SaplingManager);
  BRUMORA_REGISTER_COMPONENT(TorchManager);

  engine::Automation::RegisterDumpSection("day", &SimulationAutomation::DumpDay);
  engine::Automation::RegisterDumpSection("plants", &SimulationAutomation::DumpPlants);
}
