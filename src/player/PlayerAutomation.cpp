/*
 * Writes the player's state as one object into the dump, reading the components directly without
 * changing them.
 */
#include "player/PlayerAutomation.h"

#include "data/PlayerManager.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"
#include "player/SleepScript.h"

using engine::JsonValue;

void PlayerAutomation::Dump(const engine::Scene& scene, JsonValue& dump) {
  engine::Entity* player = PlayerManager::player.get();
  // A player of another scene is left out, and the dump then gets no "player" entry from here.
  if (!player || player->scene() != &scene) return;
  JsonValue p = JsonValue::MakeObject();
  const engine::Vector3 at = player->position();
  p.Set("x", at.x);
  p.Set("y", at.y);
  const HealthManager* health = player->GetComponent<HealthManager>();
  const FoodManager* food = player->GetComponent<FoodManager>();
  const SleepScript* sleep = player->GetComponent<SleepScript>();
  // A missing component leaves its keys out rather than writing a default.
  if (health) p.Set("health", health->player_health);
  if (food) p.Set("food", food->player_food);
  if (health) p.Set("dead", health->dead);
  if (sleep) p.Set("sleeping", sleep->sleep);
  dump.Set("player", std::move(p));
}
