/*
 * Takes over the catalogue's lists as a scene component and answers lookups on them by linear
 * search. Awake fills the lists, and Use can replace them later. They hold plain pointers to
 * records, so the catalogue they came from has to outlive their use.
 */
#include "data/GameDatabase.h"

#include "data/Catalogue.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

void GameDatabase::Awake() {
  if (!gameDatabase) gameDatabase = this;
  if (const Catalogue* catalogue = Catalogue::Main())
    Use(*catalogue);
  else
    engine::Log::Error("GameDatabase: no catalogue: ", Catalogue::mainError());
}

void GameDatabase::Use(const Catalogue& c) {
  // Assigns only the CatalogueLists part, which replaces the earlier lists as a whole and leaves
  // the component part alone.
  static_cast<CatalogueLists&>(*this) = c;
}

const Item* GameDatabase::FindItemByName(const std::optional<std::string>& name) const {
  if (!name) return nullptr;
  for (const Item* item : itemList)
    if (item && item->name == *name) return item;
  return nullptr;
}

const Item* GameDatabase::FindItemBySpriteName(
    const std::optional<std::string>& sprite_name) const {
  if (!sprite_name) return nullptr;
  // Items without a picture are skipped; when several share one, the earliest in the list is
  // returned.
  for (const Item* item : itemList)
    if (item && item->icon && item->icon->name == *sprite_name) return item;
  return nullptr;
}

const Mob* GameDatabase::FindMobByName(const std::optional<std::string>& name) const {
  if (!name) return nullptr;
  for (const Mob* mob : mobList)
    if (mob && mob->mob_name == *name) return mob;
  return nullptr;
}

const BakeRecipe* GameDatabase::FindBakeRecipeByItem(const Item* item) const {
  // Compares addresses, so an item of the same name from another catalogue does not match.
  for (const BakeRecipe* recipe : bakeRecipeDatabase)
    if (recipe && recipe->slotItem == item) return recipe;
  return nullptr;
}

const BakeRecipe* GameDatabase::FindBakeRecipeByItem(
    const std::optional<std::string>& item_name) const {
  if (!item_name) return nullptr;
  for (const BakeRecipe* recipe : bakeRecipeDatabase)
    if (recipe && recipe->slotItem && recipe->slotItem->name == *item_name) return recipe;
  return nullptr;
}

const FuelObject* GameDatabase::FindFuelObjectByItem(const Item* item) const {
  // Also by address: a null item matches the first entry whose fuelItem is null.
  for (const FuelObject* fuel : fuelDatabase)
    if (fuel && fuel->fuelItem == item) return fuel;
  return nullptr;
}

const FuelObject* GameDatabase::FindFuelObjectByItem(
    const std::optional<std::string>& item_name) const {
  if (!item_name) return nullptr;
  // The fuelItem test guards the name read, so an entry without an item cannot match by name.
  for (const FuelObject* fuel : fuelDatabase)
    if (fuel && fuel->fuelItem && fuel->fuelItem->name == *item_name) return fuel;
  return nullptr;
}
