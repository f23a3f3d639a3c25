#include "GameModules.h"

#include "blocks/BlocksModule.h"
#include "camera/CameraModule.h"
#include "data/DataModule.h"
#include "economy/EconomyModule.h"
#include "inventory/InventoryModule.h"
#include "menu/MenuModule.h"
#include "mobs/MobsModule.h"
#include "player/PlayerModule.h"
#include "simulation/SimulationModule.h"
#include "ui/UiModule.h"
#include "world/WorldModule.h"

void RegisterGameModules() {
  // Highest layer first: the state dump lists its sections in this order
  // (worlds, blocks, player, inventory, camera, notices).
  RegisterMenuModule();
  RegisterWorldModule();
  RegisterSimulationModule();
  RegisterBlocksModule();
  RegisterMobsModule();
  RegisterPlayerModule();
  RegisterEconomyModule();
  RegisterInventoryModule();
  RegisterCameraModule();
  RegisterUiModule();
  RegisterDataModule();
}
