/*
 * Makes the simulation known to the engine in one call: first its component types, then the
 * functions that write its sections of the state dump. The sections are passed as plain function
 * pointers, so nothing is dumped here.
 */
#include "simulation/SimulationModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "simulation/CactusManager.h"
#include "simulation/DayCycle.h"
#include "simulation/GrassGrow.h"
#include "simulation/IceBlockManager.h"
#include "simulation/LavaManager.h"
#include "simulation/LeavesManager.h"
#include "simulation/LiquidCurrent.h"
#include "simulation/LiquidsAutomation.h"
#include "simulation/MeshSettings.h"
#include "simulation/SaplingManager.h"
#include "simulation/SimulationAutomation.h"
#include "simulation/TorchManager.h"
#include "simulation/WaterCheck.h"
#include "simulation/WaterManager.h"

void RegisterSimulationModule() {
  // RestingBlock has no line because it is abstract; its concrete kinds are listed instead.
  // SupportWatch has none either: RestOn adds it from code.
  BRUMORA_REGISTER_COMPONENT(CactusManager);
  BRUMORA_REGISTER_COMPONENT(DayCycle);
  BRUMORA_REGISTER_COMPONENT(GrassGrow);
  BRUMORA_REGISTER_COMPONENT(IceBlockManager);
  BRUMORA_REGISTER_COMPONENT(LavaManager);
  BRUMORA_REGISTER_COMPONENT(LeavesManager);
  BRUMORA_REGISTER_COMPONENT(LiquidCurrent);
  BRUMORA_REGISTER_COMPONENT(MeshSettings);
  BRUMORA_REGISTER_COMPONENT(SaplingManager);
  BRUMORA_REGISTER_COMPONENT(TorchManager);
  BRUMORA_REGISTER_COMPONENT(WaterCheck);
  BRUMORA_REGISTER_COMPONENT(WaterManager);

  // The section names match the keys that DumpDay and DumpPlants set themselves, so change both
  // together.
  engine::Automation::RegisterDumpSection("day", &SimulationAutomation::DumpDay);
  engine::Automation::RegisterDumpSection("plants", &SimulationAutomation::DumpPlants);
  engine::Automation::RegisterDumpSection("liquids", &LiquidsAutomation::Dump);
}
