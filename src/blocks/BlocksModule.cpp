/*
 * Registers the block components with the engine and adds the block count to the state dump. A
 * component type missing from this list is not registered by this module; BlockBreakTicker is one
 * such, added by type from BlockManager when a break starts.
 */
#include "blocks/BlocksModule.h"

#include "blocks/AlternativeDropBlockManager.h"
#include "blocks/BlockManager.h"
#include "blocks/BlocksAutomation.h"
#include "blocks/BuildManager.h"
#include "blocks/ChestBlockManager.h"
#include "blocks/FurnaceBlockManager.h"
#include "blocks/LeavesBlockManager.h"
#include "blocks/Placement_Bed.h"
#include "blocks/Placement_Cactus.h"
#include "blocks/Placement_Lava.h"
#include "blocks/Placement_Sapling.h"
#include "blocks/Placement_Stairs.h"
#include "blocks/Placement_Torch.h"
#include "blocks/Placement_Water.h"
#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"

void RegisterBlocksModule() {
  BRUMORA_REGISTER_COMPONENT(AlternativeDropBlockManager);
  BRUMORA_REGISTER_COMPONENT(BlockManager);
  BRUMORA_REGISTER_COMPONENT(BuildManager);
  BRUMORA_REGISTER_COMPONENT(ChestBlockManager);
  BRUMORA_REGISTER_COMPONENT(FurnaceBlockManager);
  BRUMORA_REGISTER_COMPONENT(LeavesBlockManager);
  BRUMORA_REGISTER_COMPONENT(Placement_Bed);
  BRUMORA_REGISTER_COMPONENT(Placement_Cactus);
  BRUMORA_REGISTER_COMPONENT(Placement_Lava);
  BRUMORA_REGISTER_COMPONENT(Placement_Sapling);
  BRUMORA_REGISTER_COMPONENT(Placement_Stairs);
  BRUMORA_REGISTER_COMPONENT(Placement_Torch);
  BRUMORA_REGISTER_COMPONENT(Placement_Water);

  // The name matches the key that Dump writes. Sections are listed in order of registration, so
  // the place of this module's call among the others decides where the blocks appear.
  engine::Automation::RegisterDumpSection("blocks", &BlocksAutomation::Dump);
}
