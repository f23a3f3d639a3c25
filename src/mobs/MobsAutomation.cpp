/*
 * Reports the mobs to automation as a JSON array, found through the spawner's container and read
 * without changing anything.
 */
#include "mobs/MobsAutomation.h"

#include "mobs/MobManager.h"
#include "mobs/MobSpawner.h"
#include "platform/core/Entity.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Scene.h"

using engine::JsonValue;

void MobsAutomation::Dump(const engine::Scene& scene, JsonValue& dump) {
  MobSpawner* spawner = MobSpawner::mobSpawner.get();
  const engine::Entity* container = spawner ? spawner->tr_mobs.get() : nullptr;
  // The spawner is shared across scenes, so one from another scene is refused; the dump then has
  // no "mobs" key, whereas an empty container gives an empty array.
  if (!container || spawner->scene() != &scene) return;
  JsonValue mobs = JsonValue::MakeArray();
  for (const auto& child : container->children()) {
    const MobManager* m = child->GetComponent<MobManager>();
    // Dead mobs stay listed, flagged by "dead", until their entity is marked for destruction.
    if (!m || child->destroyPending()) continue;
    JsonValue entry = JsonValue::MakeObject();
    entry.Set("name", child->name());
    entry.Set("x", child->position().x);
    entry.Set("y", child->position().y);
    entry.Set("health", m->mob_health);
    entry.Set("dead", m->isDead());
    mobs.Push(std::move(entry));
  }
  dump.Set("mobs", std::move(mobs));
}
