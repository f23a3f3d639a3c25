#pragma once

#include <optional>
#include <string>

#include "data/CatalogueLists.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Catalogue;

// The catalogue as a scene service: its lists refer to the shared records of
// the game's catalogue. Every lookup walks its list from the start and returns
// the first match, so list order settles duplicates.
class GameDatabase : public engine::Component, public CatalogueLists {
 public:
  // The first live instance; empty once its scene is gone.
  static inline engine::Ref<GameDatabase> gameDatabase;

  // Registers, and takes its lists from the game's catalogue.
  void Awake() override;
  // Points the lists at another catalogue's records.
  void Use(const Catalogue& catalogue);

  // Name lookups are exact and case-sensitive; a null name finds nothing.
  const Item* FindItemByName(const std::optional<std::string>& name) const;
  const Item* FindItemBySpriteName(const std::optional<std::string>& sprite_name) const;
  const Mob* FindMobByName(const std::optional<std::string>& name) const;
  // By the very record (null finds a recipe without a raw item, if any).
  const BakeRecipe* FindBakeRecipeByItem(const Item* item) const;
  const BakeRecipe* FindBakeRecipeByItem(const std::optional<std::string>& item_name) const;
  const FuelObject* FindFuelObjectByItem(const Item* item) const;
  const FuelObject* FindFuelObjectByItem(const std::optional<std::string>& item_name) const;
};
