#pragma once

#include <optional>
#include <string>
#include <vector>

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
  int playmode = 0;
  float camera_size = 0;
  float x_pos_spawn_point = 0;
  float y_pos_spawn_point = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("x_pos_camera", self.x_pos_camera);
    v("y_pos_camera", self.y_pos_camera);
    v("skin_name", self.skin_name);
    v("health", self.health);
    v("food", self.food);
    v("coin_amount", self.coin_amount);
    v("x_pos_player", self.x_pos_player);
    v("y_pos_player", self.y_pos_player);
    v("playmode", self.playmode);
    v("camera_size", self.camera_size);
    v("x_pos_spawn_point", self.x_pos_spawn_point);
    v("y_pos_spawn_point", self.y_pos_spawn_point);
  }
  bool operator==(const PlayerJSON&) const = default;
};

struct DayCycleJSON {
  float world_time = 0;
  bool is_day = false;
  float T = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("world_time", self.world_time);
    v("is_day", self.is_day);
    v("T", self.T);
  }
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
  std::optional<DayCycleJSON> day_settings;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("audio_volume", self.audio_volume);
    v("effect_volume", self.effect_volume);
    v("GUI_Scale", self.GUI_Scale);
    v("quality_index", self.quality_index);
    v("show_FPS", self.show_FPS);
    v("show_zoom", self.show_zoom);
    v("control_type", self.control_type);
    v("day_settings", self.day_settings);
  }
  bool operator==(const SettingsJSON&) const = default;
};

struct BlockJSON {
  std::optional<std::string> name;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("name", self.name);
    v("x_pos", self.x_pos);
    v("y_pos", self.y_pos);
    v("z_pos", self.z_pos);
  }
  bool operator==(const BlockJSON&) const = default;
};

// An inventory or chest slot; an empty slot has a null item name.
struct SlotJSON {
  std::optional<std::string> itemName;
  int amount = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("itemName", self.itemName);
    v("amount", self.amount);
  }
  bool operator==(const SlotJSON&) const = default;
};

struct ChestJSON {
  std::optional<std::vector<SlotJSON>> slots;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("slots", self.slots);
    v("x_pos", self.x_pos);
    v("y_pos", self.y_pos);
    v("z_pos", self.z_pos);
  }
  bool operator==(const ChestJSON&) const = default;
};

struct FurnaceJSON {
  std::optional<std::string> bake_recipe_name;
  int raw_item_amount = 0;
  std::optional<std::string> final_item_name;
  int final_item_amount = 0;
  float current_baking_time = 0;
  std::optional<std::string> fuel_name;
  int fuel_amount = 0;
  std::optional<std::string> current_fuel_name;
  float fuel_left = 0;
  bool is_baking = false;
  bool is_using_fuel = false;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("bake_recipe_name", self.bake_recipe_name);
    v("raw_item_amount", self.raw_item_amount);
    v("final_item_name", self.final_item_name);
    v("final_item_amount", self.final_item_amount);
    v("current_baking_time", self.current_baking_time);
    v("fuel_name", self.fuel_name);
    v("fuel_amount", self.fuel_amount);
    v("current_fuel_name", self.current_fuel_name);
    v("fuel_left", self.fuel_left);
    v("is_baking", self.is_baking);
    v("is_using_fuel", self.is_using_fuel);
    v("x_pos", self.x_pos);
    v("y_pos", self.y_pos);
    v("z_pos", self.z_pos);
  }
  bool operator==(const FurnaceJSON&) const = default;
};

struct DroppedItemJSON {
  std::optional<std::string> itemName;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;
  float time_left = 0;
  int amount = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("itemName", self.itemName);
    v("x_pos", self.x_pos);
    v("y_pos", self.y_pos);
    v("z_pos", self.z_pos);
    v("time_left", self.time_left);
    v("amount", self.amount);
  }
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
  float source_x_pos = 0;
  float source_y_pos = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("name", self.name);
    v("x_pos", self.x_pos);
    v("y_pos", self.y_pos);
    v("z_pos", self.z_pos);
    v("is_source", self.is_source);
    v("index", self.index);
    v("direction", self.direction);
    v("isFull", self.isFull);
    v("source_x_pos", self.source_x_pos);
    v("source_y_pos", self.source_y_pos);
  }
  bool operator==(const LiquidJSON&) const = default;
};

struct MobJSON {
  std::optional<std::string> mobName;
  float x_pos = 0;
  float y_pos = 0;
  float z_pos = 0;
  int health = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("mobName", self.mobName);
    v("x_pos", self.x_pos);
    v("y_pos", self.y_pos);
    v("z_pos", self.z_pos);
    v("health", self.health);
  }
  bool operator==(const MobJSON&) const = default;
};

// The whole state of one world.
struct New_WorldJSON {
  std::optional<PlayerJSON> player;
  std::optional<SettingsJSON> settings;
  std::optional<std::vector<BlockJSON>> blocks;
  std::optional<std::vector<ChestJSON>> chests;
  std::optional<std::vector<FurnaceJSON>> furnaces;
  std::optional<std::vector<SlotJSON>> slots;
  std::optional<std::vector<DroppedItemJSON>> droppedItems;
  std::optional<std::vector<LiquidJSON>> liquids;
  std::optional<std::vector<MobJSON>> mobs;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("player", self.player);
    v("settings", self.settings);
    v("blocks", self.blocks);
    v("chests", self.chests);
    v("furnaces", self.furnaces);
    v("slots", self.slots);
    v("droppedItems", self.droppedItems);
    v("liquids", self.liquids);
    v("mobs", self.mobs);
  }
  bool operator==(const New_WorldJSON&) const = default;
};
