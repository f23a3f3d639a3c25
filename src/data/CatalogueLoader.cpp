/*
 * Turns the catalogue's JSON text into a Catalogue whose records point at each other, at sprites
 * and at templates, or gives null and one message. Load reads the asset and passes its text to
 * FromText, which parses it and runs a Builder over the result. The Builder adds items, then mobs,
 * then loads pictures and templates, and last adds recipes, fuels and offers, because later stages
 * look up what earlier ones added. Checked tests the values of one record, and Problems keeps the
 * first failure, which ends the read.
 */
#include "data/CatalogueLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "data/BlockIdentity.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/CatalogueRecord.h"
#include "data/Food.h"
#include "data/HarmingFood.h"
#include "data/HostileMob.h"
#include "data/Tool.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

namespace {

// ToolKind turns a position in this list straight into an EffectiveTool, so the order must follow
// the enum's values: "shovel" becomes EffectiveTool(2).
const std::vector<std::string> kToolNames = {"pickaxe", "axe", "shovel", "hoe", "sword", "none"};

// 'key', built without "literal" + std::string, which GCC 12 misreads at -O3.
std::string Quoted(std::string_view key) {
  std::string quoted(1, '\'');
  quoted.append(key);
  quoted += '\'';
  return quoted;
}

// The first problem found, prefixed with the file it is in.
class Problems {
 public:
  explicit Problems(std::string where) : where_(std::move(where)) {}
  // Returns false in every case, so a check can fail and report in one return statement. With
  // where "a.json", label "item 'Dirt'" and problem "'icon' is missing", the message reads:
  // a.json: item 'Dirt': 'icon' is missing. An empty label is left out along with its colon.
  bool Fail(const std::string& label, const std::string& problem) {
    if (message_.empty()) message_ = where_ + ": " + (label.empty() ? "" : label + ": ") + problem;
    return false;
  }
  const std::string& message() const { return message_; }

 private:
  std::string where_;
  std::string message_;
};

// Checks the values of one record of the file; messages name the record by
// its label and each member by its key.
template <class Record>
class Checked {
 public:
  // The record and the problems are held by reference and must outlive the check; the label is its
  // own copy.
  Checked(const Record& record, std::string label, Problems& problems)
      : record_(record), label_(std::move(label)), problems_(problems) {}

  bool Fail(const std::string& problem) { return problems_.Fail(label_, problem); }

  // 'key' of one of the record's members.
  template <class F>
  std::string Key(const F& member) const {
    // Several members share a type, so JsonKeyOf can tell them apart only by their place in the
    // record. Pass the record's own member here, not a copy of it.
    return Quoted(engine::JsonKeyOf(record_, member));
  }

  template <class F>
  bool Missing(const F& member) {
    return Fail(Key(member) + " is missing");
  }

  // This and the checks below follow one rule: an absent value passes unless it is required, and
  // leaves out as it was, so whatever the caller put there beforehand acts as the default. A text
  // that is present but empty fails even where it is optional.
  bool Text(const std::optional<std::string>& member, std::string& out, bool required) {
    if (!member) return required ? Missing(member) : true;
    if (member->empty()) return Fail(Key(member) + " must be a non-empty text");
    out = *member;
    return true;
  }

  bool Whole(const std::optional<int>& member, int& out, bool required, int minimum) {
    if (!member) return required ? Missing(member) : true;
    // The minimum itself is allowed: a stackLimit of 1 passes a minimum of 1, and 0 fails.
    if (*member < minimum)
      return Fail(Key(member) + " must be a whole number of at least " + std::to_string(minimum));
    out = *member;
    return true;
  }

  bool Number(const std::optional<float>& member, float& out, bool required, float minimum) {
    if (!member) return required ? Missing(member) : true;
    // Negating >= instead of writing < also refuses NaN, for which both comparisons are false.
    if (!(*member >= minimum))
      return Fail(Key(member) + " must be a number of at least " + std::to_string(minimum));
    out = *member;
    return true;
  }

  bool ToolKind(const std::optional<std::string>& member, EffectiveTool& out, bool required) {
    if (!member) return required ? Missing(member) : true;
    auto it = std::find(kToolNames.begin(), kToolNames.end(), *member);
    if (it == kToolNames.end())
      return Fail(Key(member) + " must be one of pickaxe, axe, shovel, hoe, sword, none");
    out = EffectiveTool(it - kToolNames.begin());
    return true;
  }

  // An item of the catalogue by name; null (or absent) only where allowed.
  bool ItemRef(const Catalogue& catalogue, const std::optional<std::string>& member,
               const Item*& out, bool required) {
    if (!member) return required ? Missing(member) : true;
    // The lookup sees the items added so far, so records that name items have to be read after the
    // item list.
    out = catalogue.FindItem(*member);
    if (!out) return Fail(Key(member) + " names an unknown item '" + *member + "'");
    return true;
  }

 private:
  const Record& record_;
  std::string label_;
  Problems& problems_;
};

// The shared record that a record of the file describes.
template <class Record>
auto MakeShared() {
  // The types are compared exactly, so a harming food is not taken for a plain food. A record type
  // that is not listed here becomes a Mob.
  if constexpr (std::is_same_v<Record, BlockRecord>)
    return std::make_unique<Block>();
  else if constexpr (std::is_same_v<Record, ToolRecord>)
    return std::make_unique<Tool>();
  else if constexpr (std::is_same_v<Record, FoodRecord>)
    return std::make_unique<Food>();
  else if constexpr (std::is_same_v<Record, HarmingFoodRecord>)
    return std::make_unique<HarmingFood>();
  else if constexpr (std::is_same_v<Record, ItemRecord>)
    return std::make_unique<Item>();
  else if constexpr (std::is_same_v<Record, HostileMobRecord>)
    return std::make_unique<HostileMob>();
  else
    return std::make_unique<Mob>();
}

// The asset paths of one record, held back until the items and mobs are all in the catalogue.
// Either item or mob is set, and the catalogue owns what they point at.
struct PendingAssets {
  Item* item = nullptr;
  Mob* mob = nullptr;
  std::string icon;
  std::string prefab;
};

// Fills one catalogue from a parsed file. A failure can leave that catalogue half filled, so the
// caller has to drop it when Read returns false.
class Builder {
 public:
  Builder(Catalogue& catalogue, Problems& problems) : c_(catalogue), problems_(problems) {}

  bool Read(const CatalogueRecord& file) {
    // Pass one: every record that others name.
    if (!List(file, file.items, false, [&](const AnyItemRecord& r, const std::string& where) {
          // The visit calls AddItem with the record's concrete type, which settles at compile time
          // what is created and which values are checked.
          return std::visit([&](const auto& record) { return AddItem(record, where); }, r);
        }))
      return false;
    // Mobs come after items because a mob's drop is looked up among them.
    if (!List(file, file.mobs, false, [&](const AnyMobRecord& r, const std::string& where) {
          return std::visit([&](const auto& record) { return AddMob(record, where); }, r);
        }))
      return false;
    // Pass two: what refers to those records.
    for (const PendingAssets& p : pending_)
      if (!LoadAssets(p)) return false;
    // The chain stops at the first list that fails. The crafting lists must hold at least one
    // recipe, while smelting, fuel and shop lists may be empty or absent.
    return List(file, file.normalCraftingRecipeDatabase, true,
                [&](const auto& r, const std::string& where) {
                  return AddRecipe(r, where, c_.normalCraftingRecipeDatabase);
                }) &&
           Advanced(file, file.adv_Blocks, c_.adv_Blocks) &&
           Advanced(file, file.adv_Materials, c_.adv_Materials) &&
           Advanced(file, file.adv_Decorations, c_.adv_Decorations) &&
           Advanced(file, file.adv_Tools, c_.adv_Tools) &&
           Advanced(file, file.adv_Walls, c_.adv_Walls) &&
           List(file, file.bakeRecipeDatabase, false,
                [&](const auto& r, const std::string& where) { return AddBake(r, where); }) &&
           List(file, file.fuelDatabase, false,
                [&](const auto& r, const std::string& where) { return AddFuel(r, where); }) &&
           List(file, file.premium_item_database, false,
                [&](const auto& r, const std::string& where) { return AddOffer(r, where); });
  }

 private:
  template <class T, class Fn>
  bool List(const CatalogueRecord& file, const CatalogueRecord::List<T>& list, bool nonEmpty,
            Fn add) {
    // The key also names single entries in messages: the third one under "items" is items[2].
    const std::string key(engine::JsonKeyOf(file, list));
    if (!list || list->empty()) {
      if (nonEmpty) return problems_.Fail("", Quoted(key) + " needs at least one recipe");
      return true;
    }
    for (size_t i = 0; i < list->size(); ++i)
      if (!add((*list)[i], key + "[" + std::to_string(i) + "]")) return false;
    return true;
  }

  template <class Record>
  bool AddItem(const Record& r, const std::string& where) {
    // Messages use the item's name if it has one, else its place in the list.
    Checked check(r, r.name && !r.name->empty() ? "item '" + *r.name + "'" : where, problems_);
    auto item = MakeShared<Record>();
    // Tools stack to 1 unless the file says otherwise: the stackLimit check further down leaves
    // this value alone when the key is absent.
    if constexpr (std::is_same_v<Record, ToolRecord>) item->stackLimit = 1;
    if (!check.Text(r.name, item->name, true)) return false;
    // Other records refer to items by name, and FindItem gives the first match, so a second item
    // of the same name could not be reached that way.
    if (c_.FindItem(item->name)) return check.Fail("a second item of that name");
    PendingAssets assets;
    if (!check.Text(r.icon, assets.icon, true) ||
        !check.Whole(r.stackLimit, item->stackLimit, false, 1))
      return false;
    if constexpr (std::is_same_v<Record, BlockRecord>) {
      // The default path, replaced when the record has a blockPrefab: a block named Stone without
      // one loads Prefabs/Stone.
      assets.prefab = "Prefabs/" + item->name;
      item->specialPlacement = r.specialPlacement;
      item->isWall = r.isWall;
      item->dropWithoutEffectiveTool = r.dropWithoutEffectiveTool;
      item->saveProperties = r.saveProperties;
      if (!check.Number(r.hardness, item->hardness, true, 0) ||
          !check.ToolKind(r.effectiveTool, item->effectiveTool, false) ||
          !check.Text(r.blockPrefab, assets.prefab, false))
        return false;
    } else if constexpr (std::is_same_v<Record, ToolRecord>) {
      if (!check.Whole(r.durability, item->durability, true, 1) ||
          !check.Whole(r.effectivness, item->effectivness, true, 1) ||
          !check.ToolKind(r.tool, item->tool, true))
        return false;
    } else if constexpr (std::is_base_of_v<FoodRecord, Record>) {
      // Harming food takes this branch too, since its record builds on the food record, and then
      // needs a damage value as well.
      if (!check.Whole(r.food_amount, item->food_amount, true, 0)) return false;
      if constexpr (std::is_same_v<Record, HarmingFoodRecord>)
        if (!check.Whole(r.damage, item->damage, true, 0)) return false;
    }
    // The item is entered only after its checks have passed. The raw pointers must be taken before
    // Keep, because the move empties item; they stay valid afterwards, as the object itself does
    // not move.
    assets.item = item.get();
    pending_.push_back(std::move(assets));
    c_.itemList.push_back(item.get());
    c_.Keep(std::move(item));
    return true;
  }

  template <class Record>
  bool AddMob(const Record& r, const std::string& where) {
    Checked check(r, r.mob_name && !r.mob_name->empty() ? "mob '" + *r.mob_name + "'" : where,
                  problems_);
    auto mob = MakeShared<Record>();
    if (!check.Text(r.mob_name, mob->mob_name, true)) return false;
    if (c_.FindMob(mob->mob_name)) return check.Fail("a second mob of that name");
    PendingAssets assets;
    assets.prefab = "Prefabs/" + mob->mob_name;
    // Healths may be 0 and the drop may be absent, but a drop that is named must exist. The
    // template path follows the same default as for blocks, from the mob's name.
    if (!check.Text(r.mob_prefab, assets.prefab, false) ||
        !check.Whole(r.healths, mob->healths, true, 0) ||
        !check.ItemRef(c_, r.drop, mob->drop, false))
      return false;
    if constexpr (std::is_same_v<Record, HostileMobRecord>)
      if (!check.Whole(r.damage, mob->damage, true, 0)) return false;
    assets.mob = mob.get();
    pending_.push_back(std::move(assets));
    c_.mobList.push_back(mob.get());
    c_.Keep(std::move(mob));
    return true;
  }

  // Loads the icon of an item and the template of a block or mob. It has to wait until items and
  // mobs are listed, because names inside a template resolve against the catalogue being read.
  bool LoadAssets(const PendingAssets& p) {
    const std::string label =
        p.item ? "item '" + p.item->name + "'" : "mob '" + p.mob->mob_name + "'";
    if (p.item) {
      p.item->icon = engine::Resources::Load<engine::Sprite>(p.icon);
      if (!p.item->icon)
        return problems_.Fail(label, "cannot load its icon '" + p.icon +
                                         "': " + engine::Resources::LastError(p.icon));
    }
    // For a mob p.item is null and so is the cast, which lets the mob go on to its template; an
    // item that is not a block is finished here.
    auto* block = dynamic_cast<Block*>(p.item);
    if (!block && !p.mob) return true;
    const engine::EntityTemplate* tmpl = engine::Resources::Load<engine::EntityTemplate>(p.prefab);
    if (!tmpl)
      return problems_.Fail(label, "cannot load its template '" + p.prefab +
                                       "': " + engine::Resources::LastError(p.prefab));
    if (p.mob) {
      p.mob->mob_prefab = tmpl;
      return true;
    }
    block->blockPrefab = tmpl;
    // A placed block knows what it is through its BlockManager. A block with its
    // own placement rule may instead point at a placement template, which has none.
    const std::optional<std::string> named = BlockIdentity::AuthoredBlockName(*tmpl);
    // Three cases are told apart. No block component at all is accepted only with
    // specialPlacement. A component that names no block is refused either way, and so is one that
    // names a block other than this one.
    if (!named && !block->specialPlacement)
      return problems_.Fail(label, "its template '" + p.prefab + "' has no BlockManager");
    if (named && *named != block->name)
      return problems_.Fail(label, "its template '" + p.prefab + "' is the template of " +
                                       (named->empty() ? "no block" : "block '" + *named + "'"));
    return true;
  }

  template <class Record>
  bool Ingredient(Checked<Record>& check, const std::optional<std::string>& item_name,
                  const std::optional<int>& amount_value, const Item*& item, int& amount) {
    // An ingredient needs both parts or neither. In a recipe whose amounts start at 0, an item
    // with amount 2 passes and so does an empty slot, but an item without an amount fails at 0,
    // and an amount of 2 without an item fails too.
    if (!check.ItemRef(c_, item_name, item, false) || !check.Whole(amount_value, amount, false, 0))
      return false;
    if (item && amount < 1) return check.Fail(check.Key(amount_value) + " must be at least 1");
    if (!item && amount != 0) return check.Fail(check.Key(amount_value) + " without an item");
    return true;
  }

  // Crafting recipes of either panel; the advanced ones have a third ingredient.
  template <class Record, class Recipe>
  bool AddRecipe(const Record& r, const std::string& where, std::vector<const Recipe*>& out) {
    Checked check(r, where, problems_);
    auto recipe = std::make_unique<Recipe>();
    if (!Ingredient(check, r.slotItem_1, r.slotAmount_1, recipe->slotItem_1,
                    recipe->slotAmount_1) ||
        !Ingredient(check, r.slotItem_2, r.slotAmount_2, recipe->slotItem_2, recipe->slotAmount_2))
      return false;
    // Which slot is filled does not matter: a recipe may leave the first empty and use another.
    bool any = recipe->slotItem_1 || recipe->slotItem_2;
    // The normal recipe has no third slot, so this part must not be compiled for it; a plain if
    // would not build.
    if constexpr (std::is_same_v<Recipe, AdvancedCraftingRecipe>) {
      if (!Ingredient(check, r.slotItem_3, r.slotAmount_3, recipe->slotItem_3,
                      recipe->slotAmount_3))
        return false;
      any = any || recipe->slotItem_3;
    }
    if (!check.ItemRef(c_, r.craftedItem, recipe->craftedItem, true) ||
        !check.Whole(r.craftedAmount, recipe->craftedAmount, true, 1))
      return false;
    if (!any) return check.Fail("a recipe needs an ingredient");
    out.push_back(recipe.get());
    c_.Keep(std::move(recipe));
    return true;
  }

  bool Advanced(const CatalogueRecord& file,
                const CatalogueRecord::List<AdvancedCraftingRecipeRecord>& list,
                std::vector<const AdvancedCraftingRecipe*>& out) {
    // The five advanced lists differ only in source and target. Each must have at least one
    // recipe.
    return List(file, list, true,
                [&](const auto& r, const std::string& where) { return AddRecipe(r, where, out); });
  }

  bool AddBake(const BakeRecipeRecord& r, const std::string& where) {
    Checked check(r, where, problems_);
    auto recipe = std::make_unique<BakeRecipe>();
    if (!check.ItemRef(c_, r.slotItem, recipe->slotItem, true) ||
        !check.ItemRef(c_, r.BakedItem, recipe->BakedItem, true))
      return false;
    // A raw item may have one smelting recipe only, though several raw items may give the same
    // baked one. Comparing pointers is enough, since both come from this catalogue's item list.
    for (const BakeRecipe* other : c_.bakeRecipeDatabase)
      if (other->slotItem == recipe->slotItem)
        return check.Fail("a second smelting recipe for '" + recipe->slotItem->name + "'");
    c_.bakeRecipeDatabase.push_back(recipe.get());
    c_.Keep(std::move(recipe));
    return true;
  }

  bool AddFuel(const FuelObjectRecord& r, const std::string& where) {
    Checked check(r, where, problems_);
    auto fuel = std::make_unique<FuelObject>();
    if (!check.ItemRef(c_, r.fuelItem, fuel->fuelItem, true) ||
        !check.Number(r.duration, fuel->duration, true, 0))
      return false;
    // Number accepts its minimum, so a duration of 0 gets past it and is refused here.
    if (fuel->duration <= 0) return check.Fail(check.Key(r.duration) + " must be above 0");
    for (const FuelObject* other : c_.fuelDatabase)
      if (other->fuelItem == fuel->fuelItem)
        return check.Fail("a second fuel entry for '" + fuel->fuelItem->name + "'");
    c_.fuelDatabase.push_back(fuel.get());
    c_.Keep(std::move(fuel));
    return true;
  }

  bool AddOffer(const PremiumItemRecord& r, const std::string& where) {
    Checked check(r, where, problems_);
    auto offer = std::make_unique<PremiumItem>();
    // An offer may cost 0 but must give at least 1. Unlike fuels, the same item may be offered
    // more than once.
    if (!check.ItemRef(c_, r.item, offer->item, true) ||
        !check.Whole(r.price, offer->price, true, 0) ||
        !check.Whole(r.amount, offer->amount, true, 1))
      return false;
    c_.premium_item_database.push_back(offer.get());
    c_.Keep(std::move(offer));
    return true;
  }

  Catalogue& c_;
  Problems& problems_;
  // Filled in the order of the file, items before mobs, which is also the order in which load
  // failures show up.
  std::vector<PendingAssets> pending_;
};

}  // namespace

std::unique_ptr<Catalogue> CatalogueLoader::Load(std::string_view path, std::string& error) {
  auto asset = engine::Resources::Read(path, {".json"}, error);
  // The reason for a failed read is left in error by Resources::Read, which was handed it.
  if (!asset) return nullptr;
  return FromText(asset->bytes, asset->file, error);
}

// Builds a catalogue from text in memory; where only prefixes the messages. When Main itself is
// loading, the call to Main further down returns at once, because Main marks its attempt before it
// calls Load.
std::unique_ptr<Catalogue> CatalogueLoader::FromText(std::string_view text,
                                                     const std::string& where, std::string& error) {
  // Refusing unknown keys turns a misspelt optional key into an error, where it would otherwise
  // leave the default in place unnoticed.
  const engine::ReadResult<CatalogueRecord> read =
      engine::ReadJsonText<CatalogueRecord>(text, {.refuseUnknownKeys = true});
  if (!read.ok()) {
    error = where + ": " + read.error->ToString();
    return nullptr;
  }
  if (!read.record) {
    error = where + ": the text is empty or null and holds no catalogue";
    return nullptr;
  }
  // Templates are checked once, when first loaded, against the catalogue being
  // read: the game's own catalogue reads the shared block templates first, so
  // that a catalogue read before it (a test's) cannot get them refused.
  Catalogue::Main();
  auto catalogue = std::make_unique<Catalogue>();
  Problems problems(where);
  // While it is read, names in the templates it loads resolve against it.
  const Catalogue* outer = Catalogue::loading_;
  Catalogue::loading_ = catalogue.get();
  const bool ok = Builder(*catalogue, problems).Read(*read.record);
  // Put back before the result is tested, so that after a refusal loading_ does not point at a
  // catalogue about to be destroyed. Restoring outer instead of null keeps a read that was already
  // under way resolving against its own catalogue.
  Catalogue::loading_ = outer;
  if (!ok) {
    error = problems.message();
    return nullptr;
  }
  return catalogue;
}
