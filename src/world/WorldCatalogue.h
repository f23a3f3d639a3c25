#pragma once

#include <optional>
#include <string>

class Item;
class Block;
class Mob;
class BakeRecipe;
class FuelObject;
namespace engine {
class EntityTemplate;
}

// The catalogue lookups that loading and translating worlds make, on the
// registered catalogue; each is null when there is no catalogue, the name is
// null, or nothing matches.
namespace WorldCatalogue {

bool Available();
const Item* ItemByName(const std::optional<std::string>& name);
const Block* BlockByName(const std::optional<std::string>& name);
const Item* ItemBySpriteName(const std::optional<std::string>& sprite_name);
const Mob* MobByName(const std::optional<std::string>& name);
const BakeRecipe* BakeRecipeByItem(const std::optional<std::string>& item_name);
const FuelObject* FuelByItem(const std::optional<std::string>& item_name);

const std::string& NameOf(const Item& item);
const std::string& MobNameOf(const Mob& mob);
int MobHealthsOf(const Mob& mob);
const engine::EntityTemplate* PrefabOf(const Block& block);
const engine::EntityTemplate* PrefabOf(const Mob& mob);

// The name of the block definition that the template's block component
// refers to; nullopt when it has none or the catalogue does not know it.
std::optional<std::string> BlockNameOfTemplate(const engine::EntityTemplate& tmpl);

// The block whose name, with its spaces taken out, is `spaceless`; the legacy
// layout wrote "CoalOre" for "Coal Ore". Nullopt when there is none.
std::optional<std::string> BlockNamedWithoutSpaces(const std::string& spaceless);

}  // namespace WorldCatalogue
