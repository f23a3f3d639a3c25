#include "data/CatalogueLoader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <variant>

#include "blocks/BlockManager.h"
#include "data/Block.h"
#include "data/Catalogue.h"
#include "data/Food.h"
#include "data/HarmingFood.h"
#include "data/HostileMob.h"
#include "data/Tool.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/JsonValue.h"
#include "platform/core/Resources.h"
#include "platform/render/Sprite.h"

using engine::JsonValue;

namespace {

const std::vector<std::string> kToolNames = {"pickaxe", "axe", "shovel", "hoe", "sword", "none"};

// The first problem found, prefixed with the file it is in.
class Problems {
 public:
  explicit Problems(std::string where) : where_(std::move(where)) {}
  bool Fail(const std::string& label, const std::string& problem) {
    if (message_.empty()) message_ = where_ + ": " + (label.empty() ? "" : label + ": ") + problem;
    return false;
  }
  const std::string& message() const { return message_; }

 private:
  std::string where_;
  std::string message_;
};

// One JSON object of the file, read strictly: members it does not know are an
// error, so a misspelt field cannot silently become a default.
class Record {
 public:
  Record(const JsonValue& value, std::string label, Problems& problems)
      : value_(value), label_(std::move(label)), problems_(problems) {}

  const std::string& label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }
  bool Fail(const std::string& problem) { return problems_.Fail(label_, problem); }

  bool Check(std::initializer_list<std::string_view> keys) {
    if (!value_.IsObject()) return Fail("expected a JSON object");
    for (const auto& [key, member] : value_.AsObject())
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return Fail("unknown field '" + key + "'");
    return true;
  }

  const JsonValue* Find(std::string_view key) const { return value_.Find(key); }

  bool String(std::string_view key, std::string& out, bool required) {
    const JsonValue* v = value_.Find(key);
    if (!v) return required ? Missing(key) : true;
    if (!v->IsString() || v->AsString().empty())
      return Fail(Quoted(key) + " must be a non-empty text");
    out = v->AsString();
    return true;
  }

  bool Int(std::string_view key, int& out, bool required, int minimum) {
    const JsonValue* v = value_.Find(key);
    if (!v) return required ? Missing(key) : true;
    const double d = v->AsNumber();
    if (!v->IsNumber() || d != std::floor(d) || d < minimum || d > 2147483647.0)
      return Fail(Quoted(key) + " must be a whole number of at least " + std::to_string(minimum));
    out = int(d);
    return true;
  }

  bool Float(std::string_view key, float& out, bool required, float minimum) {
    const JsonValue* v = value_.Find(key);
    if (!v) return required ? Missing(key) : true;
    if (!v->IsNumber() || !(v->AsNumber() >= minimum) || !std::isfinite(float(v->AsNumber())))
      return Fail(Quoted(key) + " must be a number of at least " + std::to_string(minimum));
    out = float(v->AsNumber());
    return true;
  }

  bool Bool(std::string_view key, bool& out) {
    const JsonValue* v = value_.Find(key);
    if (!v) return true;
    if (!v->IsBool()) return Fail(Quoted(key) + " must be true or false");
    out = v->AsBool();
    return true;
  }

  bool Tool(std::string_view key, EffectiveTool& out, bool required) {
    const JsonValue* v = value_.Find(key);
    if (!v) return required ? Missing(key) : true;
    auto it = std::find(kToolNames.begin(), kToolNames.end(), v->AsString());
    if (!v->IsString() || it == kToolNames.end())
      return Fail(Quoted(key) + " must be one of pickaxe, axe, shovel, hoe, sword, none");
    out = EffectiveTool(it - kToolNames.begin());
    return true;
  }

  // An item of the catalogue by name; null (or absent) only where allowed.
  bool ItemRef(const Catalogue& catalogue, std::string_view key, const Item*& out, bool required) {
    const JsonValue* v = value_.Find(key);
    if (!v || v->IsNull()) return required ? Missing(key) : true;
    if (!v->IsString()) return Fail(Quoted(key) + " must be an item name or null");
    out = catalogue.FindItem(v->AsString());
    if (!out) return Fail(Quoted(key) + " names an unknown item '" + v->AsString() + "'");
    return true;
  }

 private:
  // 'key', built without "literal" + std::string, which GCC 12 misreads at -O3.
  static std::string Quoted(std::string_view key) {
    std::string quoted(1, '\'');
    quoted.append(key);
    quoted += '\'';
    return quoted;
  }
  bool Missing(std::string_view key) { return Fail(Quoted(key) + " is missing"); }

  const JsonValue& value_;
  std::string label_;
  Problems& problems_;
};

struct PendingAssets {
  Item* item = nullptr;
  Mob* mob = nullptr;
  std::string icon;
  std::string prefab;
};

class Builder {
 public:
  Builder(Catalogue& catalogue, Problems& problems) : c_(catalogue), problems_(problems) {}

  bool Read(const JsonValue& root) {
    Record top(root, "", problems_);
    if (!top.Check({"items", "mobs", "normalCraftingRecipeDatabase", "adv_Blocks", "adv_Materials",
                    "adv_Decorations", "adv_Tools", "adv_Walls", "bakeRecipeDatabase",
                    "fuelDatabase", "premium_item_database"}))
      return false;
    // Pass one: every record that others name.
    if (!List(root, "items", false, [&](Record& r) { return ReadItem(r); })) return false;
    if (!List(root, "mobs", false, [&](Record& r) { return ReadMob(r); })) return false;
    // Pass two: what refers to those records.
    for (const PendingAssets& p : pending_)
      if (!LoadAssets(p)) return false;
    return List(root, "normalCraftingRecipeDatabase", true,
                [&](Record& r) { return ReadNormal(r); }) &&
           Advanced(root, "adv_Blocks", c_.adv_Blocks) &&
           Advanced(root, "adv_Materials", c_.adv_Materials) &&
           Advanced(root, "adv_Decorations", c_.adv_Decorations) &&
           Advanced(root, "adv_Tools", c_.adv_Tools) && Advanced(root, "adv_Walls", c_.adv_Walls) &&
           List(root, "bakeRecipeDatabase", false, [&](Record& r) { return ReadBake(r); }) &&
           List(root, "fuelDatabase", false, [&](Record& r) { return ReadFuel(r); }) &&
           List(root, "premium_item_database", false, [&](Record& r) { return ReadOffer(r); });
  }

 private:
  template <class Fn>
  bool List(const JsonValue& root, const std::string& key, bool nonEmpty, Fn read) {
    const JsonValue* list = root.Find(key);
    if (!list || list->IsNull() || (list->IsArray() && list->Size() == 0)) {
      if (nonEmpty) return problems_.Fail("", "'" + key + "' needs at least one recipe");
      return true;
    }
    if (!list->IsArray()) return problems_.Fail("", "'" + key + "' must be a list");
    for (size_t i = 0; i < list->Size(); ++i) {
      Record r(list->AsArray()[i], key + "[" + std::to_string(i) + "]", problems_);
      if (!read(r)) return false;
    }
    return true;
  }

  bool ReadItem(Record& r) {
    const JsonValue* kindValue = r.Find("kind");
    const std::string kind = kindValue ? kindValue->AsString() : "";
    if (const JsonValue* name = r.Find("name"); name && name->IsString())
      r.SetLabel("item '" + name->AsString() + "'");
    std::unique_ptr<Item> item;
    bool ok = true;
    if (kind == "Item") {
      ok = r.Check({"kind", "name", "icon", "stackLimit"});
      item = std::make_unique<Item>();
    } else if (kind == "Block") {
      ok =
          r.Check({"kind", "name", "icon", "stackLimit", "hardness", "effectiveTool", "blockPrefab",
                   "specialPlacement", "isWall", "dropWithoutEffectiveTool", "saveProperties"});
      item = std::make_unique<Block>();
    } else if (kind == "Tool") {
      ok = r.Check({"kind", "name", "icon", "stackLimit", "durability", "effectivness", "tool"});
      auto tool = std::make_unique<Tool>();
      tool->stackLimit = 1;
      item = std::move(tool);
    } else if (kind == "Food") {
      ok = r.Check({"kind", "name", "icon", "stackLimit", "food_amount"});
      item = std::make_unique<Food>();
    } else if (kind == "HarmingFood") {
      ok = r.Check({"kind", "name", "icon", "stackLimit", "food_amount", "damage"});
      item = std::make_unique<HarmingFood>();
    } else {
      return r.Fail("'kind' must be Item, Block, Tool, Food or HarmingFood");
    }
    if (!ok || !r.String("name", item->name, true)) return false;
    if (c_.FindItem(item->name)) return r.Fail("a second item of that name");
    PendingAssets assets;
    if (!r.String("icon", assets.icon, true) || !r.Int("stackLimit", item->stackLimit, false, 1))
      return false;
    if (auto* block = dynamic_cast<Block*>(item.get())) {
      assets.prefab = "Prefabs/" + block->name;
      if (!r.Float("hardness", block->hardness, true, 0) ||
          !r.Tool("effectiveTool", block->effectiveTool, false) ||
          !r.String("blockPrefab", assets.prefab, false) ||
          !r.Bool("specialPlacement", block->specialPlacement) ||
          !r.Bool("isWall", block->isWall) ||
          !r.Bool("dropWithoutEffectiveTool", block->dropWithoutEffectiveTool) ||
          !r.Bool("saveProperties", block->saveProperties))
        return false;
    } else if (auto* tool = dynamic_cast<Tool*>(item.get())) {
      if (!r.Int("durability", tool->durability, true, 1) ||
          !r.Int("effectivness", tool->effectivness, true, 1) || !r.Tool("tool", tool->tool, true))
        return false;
    } else if (auto* food = dynamic_cast<Food*>(item.get())) {
      if (!r.Int("food_amount", food->food_amount, true, 0)) return false;
      if (auto* harming = dynamic_cast<HarmingFood*>(food))
        if (!r.Int("damage", harming->damage, true, 0)) return false;
    }
    assets.item = item.get();
    pending_.push_back(std::move(assets));
    c_.itemList.push_back(item.get());
    c_.Keep(std::move(item));
    return true;
  }

  bool ReadMob(Record& r) {
    const JsonValue* kindValue = r.Find("kind");
    const std::string kind = kindValue ? kindValue->AsString() : "";
    if (const JsonValue* name = r.Find("mob_name"); name && name->IsString())
      r.SetLabel("mob '" + name->AsString() + "'");
    std::unique_ptr<Mob> mob;
    bool ok = true;
    if (kind == "Mob") {
      ok = r.Check({"kind", "mob_name", "mob_prefab", "healths", "drop"});
      mob = std::make_unique<Mob>();
    } else if (kind == "HostileMob") {
      ok = r.Check({"kind", "mob_name", "mob_prefab", "healths", "drop", "damage"});
      mob = std::make_unique<HostileMob>();
    } else {
      return r.Fail("'kind' must be Mob or HostileMob");
    }
    if (!ok || !r.String("mob_name", mob->mob_name, true)) return false;
    if (c_.FindMob(mob->mob_name)) return r.Fail("a second mob of that name");
    PendingAssets assets;
    assets.prefab = "Prefabs/" + mob->mob_name;
    if (!r.String("mob_prefab", assets.prefab, false) || !r.Int("healths", mob->healths, true, 0) ||
        !r.ItemRef(c_, "drop", mob->drop, false))
      return false;
    if (auto* hostile = dynamic_cast<HostileMob*>(mob.get()))
      if (!r.Int("damage", hostile->damage, true, 0)) return false;
    assets.mob = mob.get();
    pending_.push_back(std::move(assets));
    c_.mobList.push_back(mob.get());
    c_.Keep(std::move(mob));
    return true;
  }

  bool LoadAssets(const PendingAssets& p) {
    const std::string label =
        p.item ? "item '" + p.item->name + "'" : "mob '" + p.mob->mob_name + "'";
    if (p.item) {
      p.item->icon = engine::Resources::Load<engine::Sprite>(p.icon);
      if (!p.item->icon)
        return problems_.Fail(label, "cannot load its icon '" + p.icon +
                                         "': " + engine::Resources::LastError(p.icon));
    }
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
    const std::optional<std::string> named = BlockManager::AuthoredBlockName(*tmpl);
    if (!named && !block->specialPlacement)
      return problems_.Fail(label, "its template '" + p.prefab + "' has no BlockManager");
    if (named && *named != block->name)
      return problems_.Fail(label, "its template '" + p.prefab + "' is the template of " +
                                       (named->empty() ? "no block" : "block '" + *named + "'"));
    return true;
  }

  bool Ingredient(Record& r, int n, const Item*& item, int& amount) {
    const std::string itemKey = "slotItem_" + std::to_string(n);
    const std::string amountKey = "slotAmount_" + std::to_string(n);
    if (!r.ItemRef(c_, itemKey, item, false) || !r.Int(amountKey, amount, false, 0)) return false;
    if (item && amount < 1) return r.Fail("'" + amountKey + "' must be at least 1");
    if (!item && amount != 0) return r.Fail("'" + amountKey + "' without an item");
    return true;
  }

  bool Result(Record& r, const Item*& item, int& amount) {
    return r.ItemRef(c_, "craftedItem", item, true) && r.Int("craftedAmount", amount, true, 1);
  }

  bool ReadNormal(Record& r) {
    auto recipe = std::make_unique<NormalCraftingRecipe>();
    if (!r.Check({"slotItem_1", "slotAmount_1", "slotItem_2", "slotAmount_2", "craftedItem",
                  "craftedAmount"}) ||
        !Ingredient(r, 1, recipe->slotItem_1, recipe->slotAmount_1) ||
        !Ingredient(r, 2, recipe->slotItem_2, recipe->slotAmount_2) ||
        !Result(r, recipe->craftedItem, recipe->craftedAmount))
      return false;
    if (!recipe->slotItem_1 && !recipe->slotItem_2) return r.Fail("a recipe needs an ingredient");
    c_.normalCraftingRecipeDatabase.push_back(recipe.get());
    c_.Keep(std::move(recipe));
    return true;
  }

  bool Advanced(const JsonValue& root, const std::string& key,
                std::vector<const AdvancedCraftingRecipe*>& out) {
    return List(root, key, true, [&](Record& r) {
      auto recipe = std::make_unique<AdvancedCraftingRecipe>();
      if (!r.Check({"slotItem_1", "slotAmount_1", "slotItem_2", "slotAmount_2", "slotItem_3",
                    "slotAmount_3", "craftedItem", "craftedAmount"}) ||
          !Ingredient(r, 1, recipe->slotItem_1, recipe->slotAmount_1) ||
          !Ingredient(r, 2, recipe->slotItem_2, recipe->slotAmount_2) ||
          !Ingredient(r, 3, recipe->slotItem_3, recipe->slotAmount_3) ||
          !Result(r, recipe->craftedItem, recipe->craftedAmount))
        return false;
      if (!recipe->slotItem_1 && !recipe->slotItem_2 && !recipe->slotItem_3)
        return r.Fail("a recipe needs an ingredient");
      out.push_back(recipe.get());
      c_.Keep(std::move(recipe));
      return true;
    });
  }

  bool ReadBake(Record& r) {
    auto recipe = std::make_unique<BakeRecipe>();
    if (!r.Check({"slotItem", "BakedItem"}) || !r.ItemRef(c_, "slotItem", recipe->slotItem, true) ||
        !r.ItemRef(c_, "BakedItem", recipe->BakedItem, true))
      return false;
    for (const BakeRecipe* other : c_.bakeRecipeDatabase)
      if (other->slotItem == recipe->slotItem)
        return r.Fail("a second smelting recipe for '" + recipe->slotItem->name + "'");
    c_.bakeRecipeDatabase.push_back(recipe.get());
    c_.Keep(std::move(recipe));
    return true;
  }

  bool ReadFuel(Record& r) {
    auto fuel = std::make_unique<FuelObject>();
    if (!r.Check({"fuelItem", "duration"}) || !r.ItemRef(c_, "fuelItem", fuel->fuelItem, true) ||
        !r.Float("duration", fuel->duration, true, 0))
      return false;
    if (fuel->duration <= 0) return r.Fail("'duration' must be above 0");
    for (const FuelObject* other : c_.fuelDatabase)
      if (other->fuelItem == fuel->fuelItem)
        return r.Fail("a second fuel entry for '" + fuel->fuelItem->name + "'");
    c_.fuelDatabase.push_back(fuel.get());
    c_.Keep(std::move(fuel));
    return true;
  }

  bool ReadOffer(Record& r) {
    auto offer = std::make_unique<PremiumItem>();
    if (!r.Check({"item", "price", "amount"}) || !r.ItemRef(c_, "item", offer->item, true) ||
        !r.Int("price", offer->price, true, 0) || !r.Int("amount", offer->amount, true, 1))
      return false;
    c_.premium_item_database.push_back(offer.get());
    c_.Keep(std::move(offer));
    return true;
  }

  Catalogue& c_;
  Problems& problems_;
  std::vector<PendingAssets> pending_;
};

}  // namespace

std::unique_ptr<Catalogue> CatalogueLoader::Load(std::string_view path, std::string& error) {
  auto asset = engine::Resources::Read(path, {".json"}, error);
  if (!asset) return nullptr;
  return FromText(asset->bytes, asset->file, error);
}

std::unique_ptr<Catalogue> CatalogueLoader::FromText(std::string_view text,
                                                     const std::string& where, std::string& error) {
  auto parsed = engine::ParseJson(text);
  if (auto* e = std::get_if<engine::JsonParseError>(&parsed)) {
    error = where + ": " + e->ToString();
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
  const bool ok = Builder(*catalogue, problems).Read(std::get<JsonValue>(parsed));
  Catalogue::loading_ = outer;
  if (!ok) {
    error = problems.message();
    return nullptr;
  }
  return catalogue;
}
