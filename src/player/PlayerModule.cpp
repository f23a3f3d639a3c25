/*
 * Makes the player's components known to the registry, then ties the respawn button, the
 * automation dump and the skin buttons to them by name. RegisterPlayerModule does it all in one
 * call and needs no player yet: the respawn and dump callbacks look the player up when they run.
 */
#include "player/PlayerModule.h"

#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"
#include "player/CheckGuiElement.h"
#include "player/FallDamage.h"
#include "player/FoodManager.h"
#include "player/GoSleep.h"
#include "player/HealthManager.h"
#include "player/JoystickMove.h"
#include "player/Jump.h"
#include "player/LeftArrow.h"
#include "player/PlayerAutomation.h"
#include "player/PlayerMovement.h"
#include "player/RightArrow.h"
#include "player/SkinChanger.h"
#include "player/SkinController.h"
#include "player/SleepScript.h"
#include "player/TypeControlManager.h"

void RegisterPlayerModule() {
  BRUMORA_REGISTER_COMPONENT(CheckGuiElement);
  BRUMORA_REGISTER_COMPONENT(FallDamage);
  BRUMORA_REGISTER_COMPONENT(FoodManager);
  BRUMORA_REGISTER_COMPONENT(GoSleep);
  BRUMORA_REGISTER_COMPONENT(HealthManager);
  BRUMORA_REGISTER_COMPONENT(JoystickMove);
  BRUMORA_REGISTER_COMPONENT(Jump);
  BRUMORA_REGISTER_COMPONENT(LeftArrow);
  BRUMORA_REGISTER_COMPONENT(PlayerMovement);
  BRUMORA_REGISTER_COMPONENT(RightArrow);
  BRUMORA_REGISTER_COMPONENT(SkinChanger);
  BRUMORA_REGISTER_COMPONENT(SkinController);
  BRUMORA_REGISTER_COMPONENT(SleepScript);
  BRUMORA_REGISTER_COMPONENT(TypeControlManager);

  // The death screen's button lives on the interface, far from the player.
  engine::ButtonAction::RegisterOperation("HealthManager.Respawn", [](engine::Entity&) {
    // Looked up at the press, as the player may not exist when this is registered; the result
    // tells the caller whether there was one to respawn.
    HealthManager* health = HealthManager::Of();
    if (health) health->Respawn();
    return health != nullptr;
  });

  engine::Automation::RegisterDumpSection("player", &PlayerAutomation::Dump);

  SkinController::RegisterButtonOperations();
}
