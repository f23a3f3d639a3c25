#include "mobs/MobsModule.h"

#include "mobs/MobManager.h"
#include "platform/core/ComponentRegistry.h"

void RegisterMobsModule() {
  BRUMORA_REGISTER_COMPONENT(MobManager);
}
