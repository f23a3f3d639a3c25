/*
 * Converts the legacy worlds held in the preference store into current world files and list
 * entries. GetNewJsonWorlds parses the old list, then for each world picks a free number,
 * translates it, writes its file and only then appends its entry to new_json_worlds.
 * TranslateWorld does the conversion in memory: it sorts blocks into plain blocks, chests and
 * furnaces, and ends with the shared repair step. Item names are found through the catalogue by
 * picture and block names through templates, so what those two hold decides what carries over.
 */
#include "world/OldJsonTranslator.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "world/LegacyWorldFormat.h"
#include "world/WorldCatalogue.h"
#include "world/WorldFiles.h"
#include "world/WorldFormat.h"
#include "world/WorldRepair.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/storage/PreferenceStore.h"

namespace {

// The most slots taken from a legacy chest. A list of 20 loses its last two, while a list of 5
// stays at 5 because nothing is padded here.
constexpr size_t kChestSlots = 18;

// Legacy records name items by their picture.
std::optional<std::string> ItemNameForPicture(const std::optional<std::string>& picture,
                                              const std::string& label, const char* what) {
  // No picture means an empty slot, so it passes through as a null name without a warning. Only a
  // picture that the catalogue does not know is logged.
  if (!picture) return std::nullopt;
  if (const Item* item = WorldCatalogue::ItemBySpriteName(picture))
    return WorldCatalogue::NameOf(*item);
  engine::Log::Warning(label, ": no item has the picture '", *picture, "' (", what,
                       "); it is left empty");
  return std::nullopt;
}

// Spaces are removed first because the renames compare against the spaceless form: "Wood Plank
// Wall" becomes "WoodPlankWall" and then "WoodenPlankWall". The comparisons are on whole names,
// and no new name matches a later test, so at most one rename applies.
std::string CurrentBlockName(std::string name) {
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  if (name == "WoodPlank") name = "WoodenPlank";
  if (name == "WoodenStairsLeft") name = "WoodplankStairsLeft";
  if (name == "WoodenStairsRight") name = "WoodplankStairsRight";
  if (name == "WoodPlankWall") name = "WoodenPlankWall";
  return name;
}

FurnaceJSON TranslateFurnace(const BlockProperty_Old_Json& b, const std::string& label) {
  FurnaceJSON f;
  f.x_pos = b.positionX;
  f.y_pos = b.positionY;
  f.z_pos = b.positionZ;
  // The position is already set at this point, so a furnace without contents still stands in its
  // place.
  if (!b.Furnace) {
    engine::Log::Warning(label, ": a furnace without its contents; it becomes an empty furnace");
    return f;
  }
  const FurnaceSave_Old_Json& old = *b.Furnace;
  f.bake_recipe_name = ItemNameForPicture(old.RawObject, label, "furnace raw item");
  f.raw_item_amount = old.PreparedObjetCount;
  f.final_item_name = ItemNameForPicture(old.FinalItemName, label, "furnace product");
  f.final_item_amount = old.FinalItemCount;
  f.fuel_name = ItemNameForPicture(old.FuelName, label, "furnace fuel");
  f.fuel_amount = old.FuelCount;
  // The furnace restarts idle: baking time, remaining fuel and the current fuel's name keep their
  // zero and null defaults, and both flags have to agree with that.
  f.is_baking = false;
  f.is_using_fuel = false;
  return f;
}

ChestJSON TranslateChest(const BlockProperty_Old_Json& b, const std::string& label) {
  ChestJSON c;
  // Created before the early return below, so a chest without a legacy list gets an empty list and
  // not a null one.
  c.slots.emplace();
  c.x_pos = b.positionX;
  c.y_pos = b.positionY;
  c.z_pos = b.positionZ;
  if (!b.ChestInvList) {
    engine::Log::Warning(label, ": a chest without its slot list; it becomes an empty chest");
    return c;
  }
  const size_t count = std::min(b.ChestInvList->size(), kChestSlots);
  if (b.ChestInvList->size() > kChestSlots)
    engine::Log::Warning(label, ": a chest with ", b.ChestInvList->size(),
                         " slots keeps its first ", kChestSlots);
  // Empty slots are copied as well, since leaving one out would move all later items one slot
  // forward.
  for (size_t i = 0; i < count; ++i) {
    const Chest_Old_Json& slot = (*b.ChestInvList)[i];
    c.slots->push_back({ItemNameForPicture(slot.SpriteName, label, "chest slot"), slot.Count});
  }
  return c;
}

// A template, so that it takes either of the two legacy slot lists whatever their record type; it
// needs only the members Name and count. A null list adds nothing.
template <class Slot>
void AppendSlots(const std::optional<std::vector<Slot>>& slots, std::vector<SlotJSON>& out,
                 const std::string& label) {
  if (!slots) return;
  for (const Slot& s : *slots)
    out.push_back({ItemNameForPicture(s.Name, label, "inventory slot"), s.count});
}

}  // namespace

OldJsonTranslator::OldJsonTranslator(LoadWorldsManager* worlds_manager_,
                                     WorldJSONformList new_json_worlds_)
    : worlds_manager(worlds_manager_), new_json_worlds(std::move(new_json_worlds_)) {
  // GetNewJsonWorlds appends through Worlds without a check, so the list has to exist from here
  // on.
  if (!new_json_worlds.Worlds) new_json_worlds.Worlds.emplace();
}

// Each optional part of the result is created even when the legacy world lacks it, so a missing
// legacy list becomes an empty list. The label serves only to name the world in log lines.
New_WorldJSON OldJsonTranslator::TranslateWorld(const WorldJSON_Old_Json& o,
                                                const std::string& label) {
  New_WorldJSON w;

  PlayerJSON& p = w.player.emplace();
  p.x_pos_camera = o.CameraPositionX;
  p.y_pos_camera = o.CameraPositionY;
  p.skin_name = o.SkinName;
  // Legacy health and food counted whole hearts and drumsticks of two points.
  constexpr int kFull = 20;
  // Doubling comes before the conversion to a whole number so that half hearts survive: 7.5 hearts
  // become 15 points. When no whole number results, the player gets 20.
  if (const std::optional<int> health = WorldRepair::WholeNumber(o.Healths * 2, INT_MIN, INT_MAX)) {
    p.health = *health;
  } else {
    engine::Log::Warning(label, ": health is not a number; the player starts with full health");
    p.health = kFull;
  }
  // Unlike health, food may be missing altogether. A missing value and an unusable one both end as
  // nullopt and so as full food.
  const std::optional<int> food =
      o.Foods ? WorldRepair::WholeNumber(*o.Foods * 2, INT_MIN, INT_MAX) : std::nullopt;
  if (food) {
    p.food = *food;
  } else {
    engine::Log::Warning(label, ": no food value; the player starts with full food");
    p.food = kFull;
  }
  p.coin_amount = o.Coins;
  p.x_pos_player = o.PlayerX;
  p.y_pos_player = o.PlayerY;
  p.playmode = o.Playmode;
  p.camera_size = o.CameraSize;
  // The spawn point is not taken from the legacy world; each translated world gets the standard
  // one.
  p.x_pos_spawn_point = WorldRepair::kSpawnX;
  p.y_pos_spawn_point = WorldRepair::kSpawnY;

  SettingsJSON& s = w.settings.emplace();
  // Created outside the check for legacy settings, so the day cycle record exists with zeros even
  // when there is nothing to copy.
  DayCycleJSON& day = s.day_settings.emplace();
  if (o.settings) {
    const SettingsBrumora_Old_Json& os = *o.settings;
    s.audio_volume = os.AudioVolume;
    s.effect_volume = os.EffectsVolume;
    s.GUI_Scale = os.GuiScale;
    s.quality_index = os.QualityIndex;
    s.show_FPS = os.ShowFPSCounter;
    s.control_type = os.ControlTypeValue;
    s.show_zoom = false;
    if (os.DaySettings) {
      day.world_time = os.DaySettings->WorldTime;
      day.is_day = os.DaySettings->Day;
      day.T = os.DaySettings->T;
    } else {
      engine::Log::Warning(label, ": no day cycle settings; they start from zero");
    }
  } else {
    engine::Log::Warning(label, ": no settings; they start from zero");
  }

  auto& blocks = w.blocks.emplace();
  auto& chests = w.chests.emplace();
  auto& furnaces = w.furnaces.emplace();
  if (o.Blocks) {
    for (const BlockProperty_Old_Json& b : *o.Blocks) {
      if (!b.Name) {
        engine::Log::Warning(label, ": a block without a name is left out");
        continue;
      }
      // Furnaces and chests are recognised by their legacy name before any renaming or template
      // lookup, because they go to separate lists together with their contents.
      if (*b.Name == "Furnace") {
        furnaces.push_back(TranslateFurnace(b, label));
        continue;
      }
      if (*b.Name == "Chest") {
        chests.push_back(TranslateChest(b, label));
        continue;
      }
      const std::string name = CurrentBlockName(*b.Name);
      engine::Log::Info(name);
      const auto* tmpl = engine::Resources::Load<engine::EntityTemplate>("Prefabs/" + name);
      // The template decides the name that is stored, not the legacy text. "Wood Plank" loads
      // Prefabs/WoodenPlank and is saved under the block name found there.
      std::optional<std::string> block =
          tmpl ? WorldCatalogue::BlockNameOfTemplate(*tmpl) : std::nullopt;
      // The search by spaceless name is tried only when no template was found. A template that
      // yields no block name leads straight to the warning below.
      if (!block && !tmpl) {
        // Templates carry the block's own name, spaces included.
        block = WorldCatalogue::BlockNamedWithoutSpaces(name);
        if (block) engine::Log::Info(label, ": ", name, " is the block ", *block);
      }
      if (!block) {
        engine::Log::Warning(label, ": no block template Prefabs/", name,
                             "; the block is left out");
        continue;
      }
      blocks.push_back({block, b.positionX, b.positionY, b.positionZ});
    }
  }

  auto& dropped = w.droppedItems.emplace();
  if (o.DroppedItemList) {
    for (const DroppedItems_Old_Json& d : *o.DroppedItemList) {
      std::optional<std::string> item = ItemNameForPicture(d.ItemName, label, "dropped item");
      // A slot may be empty, but a dropped item without an item has nothing to show, so it is
      // skipped instead of kept with a null name.
      if (!item) {
        engine::Log::Warning(label, ": a dropped item of no known item is left out");
        continue;
      }
      // The final 1 is the amount: each legacy record becomes a single item.
      dropped.push_back({item, d.positionX, d.positionY, d.positionZ, d.TimeLeft, 1});
    }
  }

  auto& slots = w.slots.emplace();
  // The bar comes first, and this order fixes the slot positions: with a bar of 9 slots, the first
  // entry of o.Slots lands at index 9.
  AppendSlots(o.InventoryBarSlots, slots, label);
  AppendSlots(o.Slots, slots, label);

  auto& liquids = w.liquids.emplace();
  if (o.LiquidBlocks) {
    for (const Liquids_Old_Json& l : *o.LiquidBlocks) {
      if (!l.LiquidName) continue;
      // Only source cells carry over; flowing cells grow back from them.
      const char* name = *l.LiquidName == "WaterStill"  ? "Water"
                         : *l.LiquidName == "LavaStill" ? "Lava"
                                                        : nullptr;
      if (!name) continue;
      LiquidJSON cell;
      cell.name = name;
      cell.x_pos = l.positionX;
      cell.y_pos = l.positionY;
      cell.z_pos = 0;
      // Index, direction, fullness and source position keep their defaults, since only sources are
      // created here.
      cell.is_source = true;
      liquids.push_back(cell);
    }
  }

  auto& mobs = w.mobs.emplace();
  // Each legacy mob becomes a Pig with the catalogue's health at its old position. The empty check
  // avoids a warning about a missing Pig when there are no mobs to place.
  if (o.MobList && !o.MobList->empty()) {
    const Mob* pig = WorldCatalogue::MobByName(std::string("Pig"));
    if (!pig) {
      engine::Log::Warning(label, ": no Pig in the catalogue; ", o.MobList->size(),
                           " mobs are left out");
    } else {
      for (const Mob_Old_Json& m : *o.MobList)
        mobs.push_back({WorldCatalogue::MobNameOf(*pig), m.posX, m.posY, m.posZ,
                        WorldCatalogue::MobHealthsOf(*pig)});
    }
  }
  // The same repairs as a world file gets when it is opened: the legacy text
  // itself stays in the preference store as the copy of what was there.
  for (const std::string& repair : WorldRepair::Repair(w))
    engine::Log::Warning(label, ": ", repair);
  return w;
}

WorldJSONformList OldJsonTranslator::GetNewJsonWorlds() {
  engine::PreferenceStore* prefs = WorldFiles::Preferences();
  const std::string text = prefs ? prefs->GetString(WorldFiles::kLegacyWorldsKey) : std::string();
  const ReadResult<WorldJSONformList> legacy = ReadWorldList(text);
  if (!legacy.ok()) {
    engine::Log::Error("the legacy world list cannot be read (", legacy.error->ToString(),
                       "); it stays in the preference store as it is");
    return new_json_worlds;
  }
  if (!legacy.record || !legacy.record->Worlds) return new_json_worlds;

  int position = 0;
  // The position is counted up for unreadable worlds too, so the label gives the zero-based place
  // in the legacy list, not the new world number.
  for (const WorldJSONform& e : *legacy.record->Worlds) {
    const std::string label =
        "legacy world " + std::to_string(position++) + " '" + e.Name.value_or("") + "'";
    const ReadResult<WorldJSON_Old_Json> old = ReadLegacyWorld(e.JSON.value_or(""));
    if (!old.ok() || !old.record) {
      engine::Log::Error(label, " cannot be read (",
                         old.ok() ? std::string("no world in it") : old.error->ToString(),
                         "); it is left out and stays in the preference store");
      continue;
    }
    // A world file already there (its list was lost) is never written over.
    const std::optional<int> number = WorldFiles::FreeWorldNumber(new_json_worlds);
    // The number is asked for again on each round, because every world that succeeds adds an entry
    // and a file that the next search has to take into account.
    if (!number) {
      engine::Log::Error(label, ": no world number is left; it is left out");
      continue;
    }
    WorldJSONform entry;
    entry.Name = e.Name;
    // The list entry gets a fixed 0; the world's own mode travels in playmode of its player
    // record.
    entry.gamemode = 0;
    entry.world_index = *number;

    const New_WorldJSON world = TranslateWorld(*old.record, label);
    // The file is written before the entry is added, so the list never gains an entry for a world
    // whose file could not be written. The next world is still tried.
    if (!WorldFiles::WriteText(WorldFiles::WorldPath(entry.world_index), WriteWorld(world))) {
      engine::Log::Error(label, " could not be written; it is left out");
      continue;
    }
    // Kept one past the number just used: after world 3 it is 4.
    new_json_worlds.worldIndex = *number + 1;
    new_json_worlds.Worlds->push_back(std::move(entry));
  }
  return new_json_worlds;
}
