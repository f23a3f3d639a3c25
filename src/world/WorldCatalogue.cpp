/*
 * Answers lookups by name on the one registered GameDatabase and hands out pointers to its
 * definitions. Each search goes through Db(), which fetches the database anew on every call, and
 * gives null or nullopt when there is none. The small accessors read a name, health or prefab from
 * a definition already found, so callers can work with incomplete types.
 */
#include "world/WorldCatalogue.h"

#include <algorithm>
#include <memory>

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "data/GameDatabase.h"
#include "data/Mob.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"

namespace WorldCatalogue {
namespace {

const GameDatabase* Db() {
  return GameDatabase::gameDatabase.get();
}

}  // namespace

bool Available() {
  return Db() != nullptr;
}

const Item* ItemByName(const std::optional<std::string>& name) {
  return Db() ? Db()->FindItemByName(name) : nullptr;
}

// An item that exists but is not a block also gives null, because the cast fails; a null item
// passes through the cast as null.
const Block* BlockByName(const std::optional<std::string>& name) {
  return dynamic_cast<const Block*>(ItemByName(name));
}

const Item* ItemBySpriteName(const std::optional<std::string>& sprite_name) {
  return Db() ? Db()->FindItemBySpriteName(sprite_name) : nullptr;
}

const Mob* MobByName(const std::optional<std::string>& name) {
  return Db() ? Db()->FindMobByName(name) : nullptr;
}

const BakeRecipe* BakeRecipeByItem(const std::optional<std::string>& item_name) {
  return Db() ? Db()->FindBakeRecipeByItem(item_name) : nullptr;
}

const FuelObject* FuelByItem(const std::optional<std::string>& item_name) {
  return Db() ? Db()->FindFuelObjectByItem(item_name) : nullptr;
}

const std::string& NameOf(const Item& item) {
  return item.name;
}

const std::string& MobNameOf(const Mob& mob) {
  return mob.mob_name;
}

int MobHealthsOf(const Mob& mob) {
  return mob.healths;
}

const engine::EntityTemplate* PrefabOf(const Block& block) {
  return block.blockPrefab;
}

const engine::EntityTemplate* PrefabOf(const Mob& mob) {
  return mob.mob_prefab;
}

// The template's own name serves only as the key; the name returned is the catalogue's.
std::optional<std::string> BlockNameOfTemplate(const engine::EntityTemplate& tmpl) {
  const std::optional<std::string> named = BlockManager::AuthoredBlockName(tmpl);
  if (!named) return std::nullopt;
  const Block* block = BlockByName(*named);
  if (!block) return std::nullopt;
  return block->name;
}

// Only spaces are dropped and case counts, so "coalore" does not find "Coal Ore". The first match
// in list order wins.
std::optional<std::string> BlockNamedWithoutSpaces(const std::string& spaceless) {
  if (!Db()) return std::nullopt;
  for (const Item* item : Db()->itemList) {
    const auto* block = dynamic_cast<const Block*>(item);
    // Blocks without a prefab are passed over even when their name would match.
    if (!block || !block->blockPrefab) continue;
    std::string name = block->name;
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    if (name == spaceless) return block->name;
  }
  return std::nullopt;
}

}  // namespace WorldCatalogue
