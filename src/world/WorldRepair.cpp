/*
 * Goes through a loaded world's records in place, puts usable values where numbers or item names
 * are not, and takes out records that cannot be kept. Small helpers each check one kind of value
 * and report to a shared collector of lines, which Repair hands back at the end. The player comes
 * first, because dropped items at no place are later put at the player's repaired position. Item
 * names and stack limits are checked only while the catalogue is available; without it they stay
 * as held.
 */
#include "world/WorldRepair.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "data/Item.h"
#include "data/Mob.h"
#include "data/Tool.h"
#include "inventory/DroppedItem.h"
#include "player/FoodManager.h"
#include "player/HealthManager.h"
#include "simulation/LiquidManager.h"
#include "world/WorldCatalogue.h"

namespace WorldRepair {
namespace {

// False for NaN and for both infinities.
bool Finite(float v) {
  return std::isfinite(v);
}

bool Place(float x, float y, float z = 0) {
  return Finite(x) && Finite(y) && Finite(z);
}

// The nearest point of the half-unit grid that blocks and liquid cells lie on.
float Snap(float v) {
  // Doubling turns half units into whole ones, so 1.3 becomes 2.6, rounds to 3 and gives 1.5. Ties
  // go away from zero: 0.25 gives 0.5. The double keeps large floats from overflowing when
  // doubled.
  return float(std::round(double(v) * 2) / 2);
}

bool OnGrid(float v) {
  // An exact comparison works, since halves have exact float values.
  return Snap(v) == v;
}

class Repairs {
 public:
  template <class... Args>
  void Add(const Args&... args) {
    std::ostringstream line;
    (line << ... << args);
    lines.push_back(line.str());
  }
  std::vector<std::string> lines;
};

std::string Name(const std::optional<std::string>& name) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
  // "'" + a temporary string.
  std::string quoted = "'";
  // An absent name prints as 'null', so a log line can be written for it too.
  quoted += name ? *name : std::string("null");
  quoted += "'";
  return quoted;
}

// The most a slot of this item holds: a tool's durability, else its stack.
int MostOf(const Item& item) {
  // A limit below 1 counts as 1, which keeps the callers' 1..limit range in order; std::clamp
  // needs lo <= hi.
  if (const auto* tool = dynamic_cast<const Tool*>(&item)) return std::max(tool->durability, 1);
  return std::max(item.stackLimit, 1);
}

void ClampInt(int& value, int lo, int hi, const std::string& what, Repairs& r) {
  const int clamped = std::clamp(value, lo, hi);
  if (clamped == value) return;
  // The line is written before the assignment, while value still holds the old number.
  r.Add(what, " ", value, " is out of ", lo, "..", hi, "; it is ", clamped);
  value = clamped;
}

void FiniteOr(float& value, float fallback, const std::string& what, Repairs& r) {
  if (Finite(value)) return;
  r.Add(what, " is not a number; it is ", fallback);
  value = fallback;
}

// A time or progress that only counts up from 0.
void NotNegative(float& value, float fallback, const std::string& what, Repairs& r) {
  // NaN and infinity go to the fallback, but a negative number goes to 0. With a fallback of 1,
  // NaN becomes 1 and -0.5 becomes 0.
  FiniteOr(value, fallback, what, r);
  if (value >= 0) return;
  r.Add(what, " ", value, " is below 0; it is 0");
  value = 0;
}

// A volume or scale of 0 to 1.
void Fraction(float& value, const std::string& what, Repairs& r) {
  // This has to come first: std::clamp would let NaN through. An infinite value also becomes 1
  // here.
  FiniteOr(value, 1, what, r);
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (clamped == value) return;
  r.Add(what, " ", value, " is out of 0..1; it is ", clamped);
  value = clamped;
}

void RepairSlot(SlotJSON& slot, const std::string& what, Repairs& r) {
  // Without a catalogue no name can be told from an unknown one, so the slot is left alone, its
  // amount included.
  if (!slot.itemName || !WorldCatalogue::Available()) return;  // an empty slot stays as held
  const Item* item = WorldCatalogue::ItemByName(slot.itemName);
  if (!item) {
    r.Add(what, ": no item ", Name(slot.itemName), " in this game; the slot is emptied");
    slot = SlotJSON{};
    return;
  }
  // Checked before the clamp, which would otherwise raise 0 to 1 and make an item out of nothing.
  if (slot.amount <= 0) {
    r.Add(what, ": ", slot.amount, " of ", item->name, "; the slot is emptied");
    slot = SlotJSON{};
    return;
  }
  // For a stack limit of 64, an amount of 2147483647 becomes 64.
  ClampInt(slot.amount, 1, MostOf(*item), what + " amount of " + item->name, r);
}

// A furnace's item and its count: an unknown name goes, a count stays within a stack.
void RepairFurnaceItem(std::optional<std::string>& name, int& count, const std::string& what,
                       Repairs& r) {
  // Stays null when there is no name or no catalogue; the clamp at the end then has no stack limit
  // to go by.
  const Item* item = nullptr;
  if (name && WorldCatalogue::Available()) {
    item = WorldCatalogue::ItemByName(name);
    if (!item) {
      r.Add(what, ": no item ", Name(name), " in this game; there is none");
      name.reset();
      count = 0;
      return;
    }
  }
  // Without an item the count is its own upper bound, so only a negative one changes: 70 is held
  // to 0..70 and stays, -3 is held to 0..0 and becomes 0.
  ClampInt(count, 0, item ? MostOf(*item) : std::max(count, 0), what + " count", r);
}

void Seconds(float& value, const std::string& what, Repairs& r) {
  FiniteOr(value, 0, what, r);
  if (value >= 0) return;
  r.Add(what, " ", value, " is below 0; it is 0");
  value = 0;
}

// The order matters, as each place falls back on the one repaired before it. With all three at
// NaN, the spawn point becomes (0, 1.5), the player goes there and the camera follows.
void RepairPlayer(PlayerJSON& p, Repairs& r) {
  if (!Place(p.x_pos_spawn_point, p.y_pos_spawn_point)) {
    r.Add("the spawn point (", p.x_pos_spawn_point, ", ", p.y_pos_spawn_point,
          ") is no place; it is (", kSpawnX, ", ", kSpawnY, ")");
    p.x_pos_spawn_point = kSpawnX;
    p.y_pos_spawn_point = kSpawnY;
  }
  // One bad coordinate replaces both, so the player never ends up at a mix of two places.
  if (!Place(p.x_pos_player, p.y_pos_player)) {
    r.Add("the player's position (", p.x_pos_player, ", ", p.y_pos_player,
          ") is no place; the player is at the spawn point");
    p.x_pos_player = p.x_pos_spawn_point;
    p.y_pos_player = p.y_pos_spawn_point;
  }
  if (!Place(p.x_pos_camera, p.y_pos_camera)) {
    r.Add("the camera position (", p.x_pos_camera, ", ", p.y_pos_camera,
          ") is no place; the camera is at the player");
    p.x_pos_camera = p.x_pos_player;
    p.y_pos_camera = p.y_pos_player;
  }
  if (!(Finite(p.camera_size) && p.camera_size > 0)) {
    r.Add("the camera size ", p.camera_size, " is no zoom; it is ", kCameraSize);
    p.camera_size = kCameraSize;
  }
  ClampInt(p.health, 0, HealthManager::maximum_player_heath, "health", r);
  ClampInt(p.food, 0, FoodManager::max_food, "food", r);
}

void RepairSettings(SettingsJSON& s, Repairs& r) {
  Fraction(s.audio_volume, "the audio volume", r);
  Fraction(s.effect_volume, "the effect volume", r);
  Fraction(s.GUI_Scale, "the interface scale", r);
  // Absent day settings stay absent; only existing ones are checked.
  if (!s.day_settings) return;
  NotNegative(s.day_settings->world_time, 0, "the world time", r);
  NotNegative(s.day_settings->T, 1, "the light transition", r);
}

// Leaves out the records for which `keep` says no.
template <class T, class Keep>
void KeepOnly(std::optional<std::vector<T>>& list, Keep keep) {
  if (!list) return;
  size_t i = 0;
  // The counter is captured by reference, so copies of the predicate share it, and i stays the
  // record's position in the list before removals. The keep function may also repair the record it
  // is given.
  std::erase_if(*list, [&](T& record) { return !keep(record, i++); });
}

}  // namespace

std::optional<int> WholeNumber(float value, int lo, int hi) {
  if (std::isnan(value)) return std::nullopt;
  // Compared as doubles, which hold every int exactly.
  const double truncated = std::trunc(double(value));
  // The bounds are tested before the cast, because casting a float outside the int range is
  // undefined. With 0..10, 2.9 gives 2, -4 gives 0 and 1e10 gives 10.
  if (truncated <= double(lo)) return lo;
  if (truncated >= double(hi)) return hi;
  return int(truncated);
}

std::vector<std::string> Repair(New_WorldJSON& w) {
  Repairs r;
  if (w.player) RepairPlayer(*w.player, r);
  if (w.settings) RepairSettings(*w.settings, r);

  KeepOnly(w.blocks, [&](const BlockJSON& b, size_t i) {
    if (Place(b.x_pos, b.y_pos, b.z_pos)) return true;
    r.Add("block ", i, " (", Name(b.name), ") is at no place (", b.x_pos, ", ", b.y_pos, ", ",
          b.z_pos, "); it is left out");
    return false;
  });
  // A chest with a bad slot is kept; only a bad position takes it out, along with its contents.
  KeepOnly(w.chests, [&](ChestJSON& c, size_t i) {
    if (!Place(c.x_pos, c.y_pos, c.z_pos)) {
      r.Add("chest ", i, " is at no place (", c.x_pos, ", ", c.y_pos, ", ", c.z_pos,
            "); it is left out");
      return false;
    }
    if (c.slots)
      for (size_t k = 0; k < c.slots->size(); ++k)
        RepairSlot((*c.slots)[k], "chest " + std::to_string(i) + " slot " + std::to_string(k), r);
    return true;
  });
  KeepOnly(w.furnaces, [&](FurnaceJSON& f, size_t i) {
    const std::string what = "furnace " + std::to_string(i);
    if (!Place(f.x_pos, f.y_pos, f.z_pos)) {
      r.Add(what, " is at no place (", f.x_pos, ", ", f.y_pos, ", ", f.z_pos, "); it is left out");
      return false;
    }
    RepairFurnaceItem(f.bake_recipe_name, f.raw_item_amount, what + " raw item", r);
    RepairFurnaceItem(f.final_item_name, f.final_item_amount, what + " product", r);
    RepairFurnaceItem(f.fuel_name, f.fuel_amount, what + " fuel", r);
    // The burning fuel has a name but no count of its own. This 0 only satisfies the helper and
    // lies in range, so it adds no line.
    int burning = 0;
    RepairFurnaceItem(f.current_fuel_name, burning, what + " burning fuel", r);
    Seconds(f.current_baking_time, what + " baking time", r);
    Seconds(f.fuel_left, what + " fuel time", r);
    return true;
  });
  if (w.slots)
    for (size_t k = 0; k < w.slots->size(); ++k)
      RepairSlot((*w.slots)[k], "inventory slot " + std::to_string(k), r);

  KeepOnly(w.droppedItems, [&](DroppedItemJSON& d, size_t i) {
    const std::string what = "dropped item " + std::to_string(i);
    // The lookup can give null for want of a catalogue, so null alone does not condemn the record.
    const Item* item = WorldCatalogue::ItemByName(d.itemName);
    if (!item && WorldCatalogue::Available()) {
      r.Add(what, ": no item ", Name(d.itemName), " in this game; it is left out");
      return false;
    }
    if (d.amount <= 0) {
      r.Add(what, ": ", d.amount, " of ", Name(d.itemName), "; it is left out");
      return false;
    }
    // The upper limit comes from the item, so without one a positive amount stays as it is.
    if (item) ClampInt(d.amount, 1, MostOf(*item), what + " amount", r);
    if (!Place(d.x_pos, d.y_pos, d.z_pos)) {
      r.Add(what, " is at no place (", d.x_pos, ", ", d.y_pos, ", ", d.z_pos,
            "); it lies at the player");
      // Unlike a block, a dropped item at no place is kept and moved. The player's position is
      // already repaired by now; a world without a player uses the spawn constants.
      d.x_pos = w.player ? w.player->x_pos_player : kSpawnX;
      d.y_pos = w.player ? w.player->y_pos_player : kSpawnY;
      d.z_pos = 0;
    }
    FiniteOr(d.time_left, DroppedItem::kFullTime, what + " time left", r);
    return true;
  });
  // Liquid cells: on the half grid, one to a cell, with a state the flow knows.
  std::set<std::pair<float, float>> liquidCells;
  KeepOnly(w.liquids, [&](LiquidJSON& l, size_t i) {
    const std::string what = "liquid " + std::to_string(i) + " (" + Name(l.name) + ")";
    // Also keeps NaN out of the cell set, whose ordering it would break.
    if (!Place(l.x_pos, l.y_pos, l.z_pos)) {
      r.Add(what, " is at no place; it is left out");
      return false;
    }
    // Snapping comes before the duplicate check, so liquids at x 1.0 and 1.1 on the same y are
    // both seen in cell 1.0.
    if (!OnGrid(l.x_pos) || !OnGrid(l.y_pos)) {
      r.Add(what, " at (", l.x_pos, ", ", l.y_pos, ") is off the grid; it is at (", Snap(l.x_pos),
            ", ", Snap(l.y_pos), ")");
      l.x_pos = Snap(l.x_pos);
      l.y_pos = Snap(l.y_pos);
    }
    // The earlier record in the list keeps the cell; depth is not part of the key.
    if (!liquidCells.insert({l.x_pos, l.y_pos}).second) {
      r.Add(what, " is a second liquid at (", l.x_pos, ", ", l.y_pos, "); it is left out");
      return false;
    }
    ClampInt(l.index, 0, LiquidManager::kReach, what + " index", r);
    ClampInt(l.direction, -1, 1, what + " direction", r);
    if (Place(l.source_x_pos, l.source_y_pos)) {
      // Only a flowing cell has its origin snapped; a source cell's finite origin is left as it
      // is.
      if (!l.is_source && (!OnGrid(l.source_x_pos) || !OnGrid(l.source_y_pos))) {
        r.Add(what, " flows from (", l.source_x_pos, ", ", l.source_y_pos,
              "), off the grid; it flows from (", Snap(l.source_x_pos), ", ", Snap(l.source_y_pos),
              ")");
        l.source_x_pos = Snap(l.source_x_pos);
        l.source_y_pos = Snap(l.source_y_pos);
      }
      return true;
    }
    if (l.is_source) {
      r.Add(what, " names a source at no place; a source cell names none");
      l.source_x_pos = l.source_y_pos = 0;
      return true;
    }
    // A flowing cell grows back from its source.
    r.Add(what, " flows from no place; it is left out");
    return false;
  });
  KeepOnly(w.mobs, [&](MobJSON& m, size_t i) {
    const std::string what = "mob " + std::to_string(i) + " (" + Name(m.mobName) + ")";
    if (!Place(m.x_pos, m.y_pos, m.z_pos)) {
      r.Add(what, " is at no place; it is left out");
      return false;
    }
    // A mob whose kind is not found is kept with its health unchecked. The inner max keeps the
    // upper bound from falling below 0.
    if (const Mob* kind = WorldCatalogue::MobByName(m.mobName))
      ClampInt(m.health, 0, std::max(WorldCatalogue::MobHealthsOf(*kind), 0), what + " health", r);
    return true;
  });
  // A member of a local is not moved implicitly on return, so the move is spelled out to spare a
  // copy.
  return std::move(r.lines);
}

}  // namespace WorldRepair
