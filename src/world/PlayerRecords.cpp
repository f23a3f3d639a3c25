/*
 * Moves player values between the saved records and the live components. Load hands them to the
 * components, and Save reads them back into the same members. Components are looked up at the time
 * of the call, and a missing one is skipped; on Save the record then keeps the value its caller
 * put there, which is the one loaded with the world.
 */
#include "world/PlayerRecords.h"

#include <algorithm>

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/ui/Dropdown.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"
#include "player/SkinController.h"
#include "player/TypeControlManager.h"
#include "world/New_WorldJSON.h"

namespace PlayerRecords {
namespace {

// Gives null both when there is no player entity and when it has no skin component, so callers
// need a single check.
SkinController* Skin() {
  engine::Entity* player = PlayerManager::player.get();
  return player ? player->GetComponent<SkinController>() : nullptr;
}

}  // namespace

void Load(const PlayerJSON& player, const SettingsJSON& settings,
          engine::Entity* control_dropdown) {
  if (SkinController* skin = Skin()) skin->LoadStoredSkin(player.skin_name);
  if (HealthManager* health = HealthManager::Of()) {
    health->spawn_point = {player.x_pos_spawn_point, player.y_pos_spawn_point};
    // Only the upper end is limited here: a value above the maximum becomes the maximum, and a
    // lower one is passed on unchanged.
    health->setPlayer_health(std::min(player.health, HealthManager::maximum_player_heath));
  }
  if (FoodManager* food = FoodManager::Of())
    food->setPlayer_food(std::min(player.food, FoodManager::max_food));
  if (!control_dropdown) return;
  if (auto* dropdown = control_dropdown->GetComponent<engine::Dropdown>())
    dropdown->SetValue(settings.control_type);
  // An unchanged value fires no event; the controls still have to match it.
  if (auto* controls = control_dropdown->GetComponent<TypeControlManager>())
    controls->ControlChange();
}

void Save(PlayerJSON& player, SettingsJSON& settings, const engine::Entity* control_dropdown) {
  // Without the component the name already in the record stays, so a save does not erase the
  // loaded skin.
  if (const SkinController* skin = Skin()) player.skin_name = skin->storedSkinName();
  if (const HealthManager* health = HealthManager::Of()) {
    player.health = health->player_health;
    player.x_pos_spawn_point = health->spawn_point.x;
    player.y_pos_spawn_point = health->spawn_point.y;
  }
  if (const FoodManager* food = FoodManager::Of()) player.food = food->player_food;
  if (control_dropdown)
    if (const auto* dropdown = control_dropdown->GetComponent<engine::Dropdown>())
      settings.control_type = dropdown->value();
}

}  // namespace PlayerRecords
