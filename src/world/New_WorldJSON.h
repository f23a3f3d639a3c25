/*
 * Plain data records that carry a world's state between the live scene and the world file's text.
 * The translator of legacy worlds and the saver both fill a New_WorldJSON, have it repaired and
 * hand it to the writer. The top record holds one optional part for each area of the world, and
 * the smaller records nest inside it. Members are named a second time in BRUMORA_RECORD_FIELDS, so
 * a new member has to be added in both places. Numbers start at zero and flags at false, so a
 * partly filled record still holds defined values.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/JsonRecord.h"

// The records of a world file ("_WorldData_<n>.dat") and of the built-in
// starting world. Members are named after their keys and listed in file
// order; a string, record or list that may be null is a std::optional.

struct PlayerJSON {
  float x_pos_camera = 0;
  float y_pos_camera = 0;
  std::optional<std::string> skin_name;
  int health = 0;
  int food = 0;
  int coin_amount = 0;
  float x_pos_player = 0;
  float y_pos_player = 0;
  // Holds the play mode as a plain int; the saver casts the live value to int to fill it.
  int playmode = 0;
  float camera_size = 0;
  float x_pos_spawn_point = 0;
  float y_pos_spawn_point = 0;

  BRUMORA_RECORD_FIELDS(x_pos_camera, y_pos_camera, skin_name, health, food, coin_amount,
                        x_pos_player, y_pos_player, playmode, camera_size, x_pos_spawn_point,
                        y_pos_spawn_point)
  bool operator==(const PlayerJSON&) const = default;
};

struct DayCycleJSON {
  float world_time = 0;
  bool is_day = false;
  float T = 0;

  BRUMORA_RECORD_FIELDS(world_time, is_day, T)
  bool operator==(const DayCycleJSON&) const = default;
};

struct SettingsJSON {
  float audio_volume = 0;
  float effect_volume = 0;
  float GUI_Scale = 0;
  int quality_index = 0;
  bool show_FPS = false;
  bool show_zoom = false;
  int control_type = 0;
  // May be null after reading; the saver puts in a zeroed record before the day cycle is stored.
  std::optional<DayCycleJSON> day_settings;

  BRUMORA_RECORD_FIELDS(audio_volume, effect_volume, GUI_Scale, quality_index, show_FPS, show_zoom,
                        control_type, day_settings)
  bool operator==(const SettingsJSON&) const = default;
};

// Chests and furnaces are not kept here: they go to their own lists because they carry contents.
// This record is filled by position with braces, so reordering the members changes which value
// lands where.
struct BlockJSON {
  std::optional<std::string> name;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;

  BRUMORA_RECORD_FIELDS(name, x_pos, y_pos, z_pos)
  bool operator==(const BlockJSON&) const = default;
};

// An inventory or chest slot; an empty slot has a null item name.
struct SlotJSON {
  std::optional<std::string> itemName;
  int amount = 0;

  BRUMORA_RECORD_FIELDS(itemName, amount)
  bool operator==(const SlotJSON&) const = default;
};

struct ChestJSON {
  std::optional<std::vector<SlotJSON>> slots;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;

  BRUMORA_RECORD_FIELDS(slots, x_pos, y_pos, z_pos)
  bool operator==(const ChestJSON&) const = default;
};

struct FurnaceJSON {
  // Holds the name of the recipe's input item, not a name of the recipe itself.
  std::optional<std::string> bake_recipe_name;
  int raw_item_amount = 0;
  std::optional<std::string> final_item_name;
  int final_item_amount = 0;
  float current_baking_time = 0;
  std::optional<std::string> fuel_name;
  int fuel_amount = 0;
  // The fuel in use, which goes with fuel_left; fuel_name and fuel_amount describe the stock still
  // waiting.
  std::optional<std::string> current_fuel_name;
  float fuel_left = 0;
  bool is_baking = false;
  bool is_using_fuel = false;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;

  BRUMORA_RECORD_FIELDS(bake_recipe_name, raw_item_amount, final_item_name, final_item_amount,
                        current_baking_time, fuel_name, fuel_amount, current_fuel_name, fuel_left,
                        is_baking, is_using_fuel, x_pos, y_pos, z_pos)
  bool operator==(const FurnaceJSON&) const = default;
};

struct DroppedItemJSON {
  std::optional<std::string> itemName;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;
  float time_left = 0;
  // Comes last, after time_left, and the braces that fill this record rely on that order.
  int amount = 0;

  BRUMORA_RECORD_FIELDS(itemName, x_pos, y_pos, z_pos, time_left, amount)
  bool operator==(const DroppedItemJSON&) const = default;
};

struct LiquidJSON {
  std::optional<std::string> name;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;
  bool is_source = false;
  int index = 0;
  int direction = 0;
  bool isFull = false;
  // Has a meaning for flowing cells only: the saver writes 0 in both source coordinates when
  // is_source is true.
  float source_x_pos = 0;
  float source_y_pos = 0;

  BRUMORA_RECORD_FIELDS(name, x_pos, y_pos, z_pos, is_source, index, direction, isFull,
                        source_x_pos, source_y_pos)
  bool operator==(const LiquidJSON&) const = default;
};

struct MobJSON {
  std::optional<std::string> mobName;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;
  int health = 0;

  BRUMORA_RECORD_FIELDS(mobName, x_pos, y_pos, z_pos, health)
  bool operator==(const MobJSON&) const = default;
};

// The whole state of one world.
struct New_WorldJSON {
  std::optional<PlayerJSON> player;
  std::optional<SettingsJSON> settings;
  std::optional<std::vector<BlockJSON>> blocks;
  std::optional<std::vector<ChestJSON>> chests;
  std::optional<std::vector<FurnaceJSON>> furnaces;
  // The player's inventory. A slot is known only by its place in the list, so empty slots have to
  // stay in it.
  std::optional<std::vector<SlotJSON>> slots;
  std::optional<std::vector<DroppedItemJSON>> droppedItems;
  std::optional<std::vector<LiquidJSON>> liquids;
  std::optional<std::vector<MobJSON>> mobs;

  BRUMORA_RECORD_FIELDS(player, settings, blocks, chests, furnaces, slots, droppedItems, liquids,
                        mobs)
  bool operator==(const New_WorldJSON&) const = default;
};
