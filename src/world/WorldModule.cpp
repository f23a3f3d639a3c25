/*
 * Registers the world components, the menu button's operation and two dump sections with the
 * engine.
 */
#include "world/WorldModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"
#include "world/LoadWorld.h"
#include "world/ReturnToMenu.h"
#include "world/SaveWorld.h"
#include "world/WorldAutomation.h"

void RegisterWorldModule() {
  BRUMORA_REGISTER_COMPONENT(LoadWorld);
  BRUMORA_REGISTER_COMPONENT(ReturnToMenu);
  BRUMORA_REGISTER_COMPONENT(SaveWorld);

  BRUMORA_REGISTER_BUTTON_OPERATION(ReturnToMenu, OnClickMainMenu);

  engine::Automation::RegisterDumpSection("worlds", &WorldAutomation::Dump);
  // The section name does not limit what is written: DumpSettings also sets "windows".
  engine::Automation::RegisterDumpSection("settings", &WorldAutomation::DumpSettings);
}
