// The player's part of the scripted-play dump.

#include "data/PlayerManager.h"
#include "platform/app/Automation.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"
#include "player/SleepScript.h"

namespace {

using engine::JsonValue;

void DumpPlayer(const engine::Scene& scene, JsonValue& dump) {
  engine::Entity* player = PlayerManager::player.get();
  if (!player || player->scene() != &scene) return;
  JsonValue p = JsonValue::MakeObject();
  const engine::Vector3 at = player->position();
  p.Set("x", at.x);
  p.Set("y", at.y);
  const HealthManager* health = player->GetComponent<HealthManager>();
  const FoodManager* food = player->GetComponent<FoodManager>();
  const SleepScript* sleep = player->GetComponent<SleepScript>();
  if (health) p.Set("health", health->player_health);
  if (food) p.Set("food", food->player_food);
  if (health) p.Set("dead", health->dead);
  if (sleep) p.Set("sleeping", sleep->sleep);
  dump.Set("player", std::move(p));
}

[[maybe_unused]] const bool registered = [] {
  engine::Automation::RegisterDumpSection("player", DumpPlayer);
  return true;
}();

}  // namespace
