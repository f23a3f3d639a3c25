#include "data/Catalogue.h"

#include "data/CatalogueLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

struct MainState {
  std::unique_ptr<Catalogue> catalogue;
  std::string error;
  bool tried = false;
  uint64_t generation = 0;
  // Catalogues read before the asset cache was last emptied. Their records stay,
  // since slots and recipes anywhere may still point at them.
  std::vector<std::unique_ptr<Catalogue>> retired;
};

MainState& State() {
  static MainState state;
  return state;
}

}  // namespace

const Catalogue* Catalogue::Main() {
  MainState& s = State();
  // The records point at cached pictures and templates: once the cache is
  // emptied (tests change the asset root) they are read again.
  if (!s.tried || s.generation != engine::Resources::generation()) {
    if (s.catalogue) s.retired.push_back(std::move(s.catalogue));
    s.tried = true;
    s.generation = engine::Resources::generation();
    s.error.clear();
    s.catalogue = CatalogueLoader::Load(CatalogueLoader::kPath, s.error);
    if (!s.catalogue) engine::Log::Error("the game's catalogue is refused: ", s.error);
  }
  return s.catalogue.get();
}

const std::string& Catalogue::mainError() {
  Main();
  return State().error;
}

const Catalogue* Catalogue::Resolving() {
  return loading_ ? loading_ : Main();
}

const Item* Catalogue::FindItem(std::string_view name) const {
  for (const Item* item : itemList)
    if (item->name == name) return item;
  return nullptr;
}

const Mob* Catalogue::FindMob(std::string_view mob_name) const {
  for (const Mob* mob : mobList)
    if (mob->mob_name == mob_name) return mob;
  return nullptr;
}
