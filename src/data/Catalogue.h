#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/AdvancedCraftingRecipe.h"
#include "data/BakeRecipe.h"
#include "data/CatalogueLists.h"
#include "data/FuelObject.h"
#include "data/Item.h"
#include "data/Mob.h"
#include "data/NormalCraftingRecipe.h"
#include "data/PremiumItem.h"

// Every item, mob kind, recipe, fuel and shop offer of the game, as read from
// the catalogue data file. The records live as long as the catalogue, and the
// game's own catalogue (Main) as long as the program; everything else refers to
// them by pointer. The lists keep the file's order.
class Catalogue : public CatalogueLists {
 public:
  Catalogue() = default;
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // The game's catalogue from Data/Catalogue.json, read on first use. Null when
  // that file is broken; mainError() then says why (and the log has it).
  static const Catalogue* Main();
  static const std::string& mainError();
  // The catalogue that names in templates and scenes resolve against: the one
  // being read right now, else Main.
  static const Catalogue* Resolving();

  // First record of exactly that name, or null.
  const Item* FindItem(std::string_view name) const;
  const Mob* FindMob(std::string_view mob_name) const;

  // A record of kind T named in a template or scene ({"block": "Grass"}), from
  // the Resolving catalogue; null when there is none of that name and kind.
  template <class T>
  static const T* ResolveItem(std::string_view name) {
    const Catalogue* c = Resolving();
    return c ? dynamic_cast<const T*>(c->FindItem(name)) : nullptr;
  }
  template <class T>
  static const T* ResolveMob(std::string_view mob_name) {
    const Catalogue* c = Resolving();
    return c ? dynamic_cast<const T*>(c->FindMob(mob_name)) : nullptr;
  }

  // Takes ownership of a record for the catalogue's life (the loader's).
  template <class T>
  T* Keep(std::unique_ptr<T> record) {
    T* raw = record.get();
    records_.push_back(std::shared_ptr<T>(std::move(record)));
    return raw;
  }

 private:
  friend class CatalogueLoader;

  std::vector<std::shared_ptr<void>> records_;

  static inline const Catalogue* loading_ = nullptr;
};
