/*
 * Registers the mob components under their class names and adds the "mobs" section to the
 * automation dump, whose content MobsAutomation::Dump writes when called with a scene and the dump
 * to fill.
 */
#include "mobs/MobsModule.h"

#include "mobs/MobManager.h"
#include "mobs/MobSpawner.h"
#include "mobs/MobsAutomation.h"
#include "mobs/PigManager.h"
#include "mobs/PigMovement.h"
#include "mobs/ZombieManager.h"
#include "mobs/ZombieMovement.h"
#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"

void RegisterMobsModule() {
  BRUMORA_REGISTER_COMPONENT(MobManager);
  BRUMORA_REGISTER_COMPONENT(MobSpawner);
  BRUMORA_REGISTER_COMPONENT(PigManager);
  BRUMORA_REGISTER_COMPONENT(PigMovement);
  BRUMORA_REGISTER_COMPONENT(ZombieManager);
  BRUMORA_REGISTER_COMPONENT(ZombieMovement);

  engine::Automation::RegisterDumpSection("mobs", &MobsAutomation::Dump);
}
