#include "simulation/SimulationModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "simulation/DayCycle.h"
#include "simulation/IceBlockManager.h"
#include "simulation/LavaManager.h"
#include "simulation/LiquidCurrent.h"
#include "simulation/LiquidsAutomation.h"
#include "simulation/MeshSettings.h"
#include "simulation/WaterCheck.h"
#include "simulation/WaterManager.h"

void RegisterSimulationModule() {
  BRUMORA_REGISTER_COMPONENT(DayCycle);
  BRUMORA_REGISTER_COMPONENT(IceBlockManager);
  BRUMORA_REGISTER_COMPONENT(LavaManager);
  BRUMORA_REGISTER_COMPONENT(LiquidCurrent);
  BRUMORA_REGISTER_COMPONENT(MeshSettings);
  BRUMORA_REGISTER_COMPONENT(WaterCheck);
  BRUMORA_REGISTER_COMPONENT(WaterManager);

  engine::Automation::RegisterDumpSection("liquids", &LiquidsAutomation::Dump);
}
