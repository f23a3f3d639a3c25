#pragma once

#include <optional>
#include <string>
#include <vector>

// Records of the older single-file layout, where every world sat as JSON text
// inside the legacy world list in the preference store. Items are named there
// by their picture's name. Read with the same reader as the current files.
// A float that may be null is a std::optional<float>.

struct Hints_Old_Json {
  bool InventoryOpen = false;
  bool ChestContent = false;
  bool CraftTable = false;
  bool CraftPickaxe = false;
  bool CobbleGenerator = false;
  bool EndlessWater = false;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("InventoryOpen", self.InventoryOpen);
    v("ChestContent", self.ChestContent);
    v("CraftTable", self.CraftTable);
    v("CraftPickaxe", self.CraftPickaxe);
    v("CobbleGenerator", self.CobbleGenerator);
    v("EndlessWater", self.EndlessWater);
  }
  bool operator==(const Hints_Old_Json&) const = default;
};

struct DayCycleSettings_Old_Json {
  float WorldTime = 0;
  bool Day = false;
  bool DidChange = false;
  float T = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("WorldTime", self.WorldTime);
    v("Day", self.Day);
    v("DidChange", self.DidChange);
    v("T", self.T);
  }
  bool operator==(const DayCycleSettings_Old_Json&) const = default;
};

struct SettingsBrumora_Old_Json {
  float AudioVolume = 0;
  float EffectsVolume = 0;
  float GuiScale = 0;
  int QualityIndex = 0;
  bool ShowFPSCounter = false;
  std::optional<DayCycleSettings_Old_Json> DaySettings;
  int ControlTypeValue = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("AudioVolume", self.AudioVolume);
    v("EffectsVolume", self.EffectsVolume);
    v("GuiScale", self.GuiScale);
    v("QualityIndex", self.QualityIndex);
    v("ShowFPSCounter", self.ShowFPSCounter);
    v("DaySettings", self.DaySettings);
    v("ControlTypeValue", self.ControlTypeValue);
  }
  bool operator==(const SettingsBrumora_Old_Json&) const = default;
};

struct FurnaceSave_Old_Json {
  std::optional<std::string> RawObject;
  int PreparedObjetCount = 0;
  int FinalItemCount = 0;
  std::optional<std::string> FinalItemName;
  float TimeLeft = 0;
  float TotalTime = 0;
  std::optional<std::string> FuelName;
  int FuelCount = 0;
  float FuelLeft = 0;
  float MaxFuelTime = 0;
  bool IsCooking = false;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("RawObject", self.RawObject);
    v("PreparedObjetCount", self.PreparedObjetCount);
    v("FinalItemCount", self.FinalItemCount);
    v("FinalItemName", self.FinalItemName);
    v("TimeLeft", self.TimeLeft);
    v("TotalTime", self.TotalTime);
    v("FuelName", self.FuelName);
    v("FuelCount", self.FuelCount);
    v("FuelLeft", self.FuelLeft);
    v("MaxFuelTime", self.MaxFuelTime);
    v("IsCooking", self.IsCooking);
  }
  bool operator==(const FurnaceSave_Old_Json&) const = default;
};

// One chest slot.
struct Chest_Old_Json {
  std::optional<std::string> SpriteName;
  int Count = 0;
  int Durability = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("SpriteName", self.SpriteName);
    v("Count", self.Count);
    v("Durability", self.Durability);
  }
  bool operator==(const Chest_Old_Json&) const = default;
};

struct BlockProperty_Old_Json {
  std::optional<std::string> Name;
  float positionX = 0;
  float positionY = 0;
  float positionZ = 0;
  std::optional<FurnaceSave_Old_Json> Furnace;
  std::optional<std::vector<Chest_Old_Json>> ChestInvList;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("Name", self.Name);
    v("positionX", self.positionX);
    v("positionY", self.positionY);
    v("positionZ", self.positionZ);
    v("Furnace", self.Furnace);
    v("ChestInvList", self.ChestInvList);
  }
  bool operator==(const BlockProperty_Old_Json&) const = default;
};

// A bag slot.
struct Slot_Old_Json {
  std::optional<std::string> Name;
  std::optional<std::string> slotName;
  int count = 0;
  int Durability = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("Name", self.Name);
    v("slotName", self.slotName);
    v("count", self.count);
    v("Durability", self.Durability);
  }
  bool operator==(const Slot_Old_Json&) const = default;
};

// A hot-bar slot: the same layout as a bag slot.
struct InvBarSlot_Old_Json : Slot_Old_Json {
  bool operator==(const InvBarSlot_Old_Json&) const = default;
};

struct DroppedItems_Old_Json {
  std::optional<std::string> ItemName;
  float positionX = 0;
  float positionY = 0;
  float positionZ = 0;
  float TimeLeft = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("ItemName", self.ItemName);
    v("positionX", self.positionX);
    v("positionY", self.positionY);
    v("positionZ", self.positionZ);
    v("TimeLeft", self.TimeLeft);
  }
  bool operator==(const DroppedItems_Old_Json&) const = default;
};

struct Liquids_Old_Json {
  std::optional<std::string> LiquidName;
  float positionX = 0;
  float positionY = 0;
  float LeftHeight = 0;
  float RightHeight = 0;
  int CurrentIndex = 0;
  int Direction = 0;
  std::optional<float> DependpositionX;
  std::optional<float> DependpositionY;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("LiquidName", self.LiquidName);
    v("positionX", self.positionX);
    v("positionY", self.positionY);
    v("LeftHeight", self.LeftHeight);
    v("RightHeight", self.RightHeight);
    v("CurrentIndex", self.CurrentIndex);
    v("Direction", self.Direction);
    v("DependpositionX", self.DependpositionX);
    v("DependpositionY", self.DependpositionY);
  }
  bool operator==(const Liquids_Old_Json&) const = default;
};

struct Mob_Old_Json {
  std::optional<std::string> MobName;
  float posX = 0;
  float posY = 0;
  float posZ = 0;
  float Healths = 0;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("MobName", self.MobName);
    v("posX", self.posX);
    v("posY", self.posY);
    v("posZ", self.posZ);
    v("Healths", self.Healths);
  }
  bool operator==(const Mob_Old_Json&) const = default;
};

// One whole legacy world.
struct WorldJSON_Old_Json {
  int Playmode = 0;
  float CameraSize = 0;
  float CameraPositionX = 0;
  float CameraPositionY = 0;
  std::optional<SettingsBrumora_Old_Json> settings;
  std::optional<std::vector<BlockProperty_Old_Json>> Blocks;
  std::optional<std::vector<Slot_Old_Json>> Slots;
  std::optional<std::vector<InvBarSlot_Old_Json>> InventoryBarSlots;
  std::optional<std::vector<DroppedItems_Old_Json>> DroppedItemList;
  std::optional<std::vector<Liquids_Old_Json>> LiquidBlocks;
  std::optional<std::vector<Mob_Old_Json>> MobList;
  std::optional<std::string> SkinName;
  float Healths = 0;  // whole hearts of two points
  std::optional<float> Foods;
  bool IsPlayerDead = false;
  int Coins = 0;
  float PlayerX = 0;
  float PlayerY = 0;
  std::optional<Hints_Old_Json> HintsObject;
  bool BuiltSandIsland = false;

  template <class Self, class V>
  static void fields(Self& self, V& v) {
    v("Playmode", self.Playmode);
    v("CameraSize", self.CameraSize);
    v("CameraPositionX", self.CameraPositionX);
    v("CameraPositionY", self.CameraPositionY);
    v("settings", self.settings);
    v("Blocks", self.Blocks);
    v("Slots", self.Slots);
    v("InventoryBarSlots", self.InventoryBarSlots);
    v("DroppedItemList", self.DroppedItemList);
    v("LiquidBlocks", self.LiquidBlocks);
    v("MobList", self.MobList);
    v("SkinName", self.SkinName);
    v("Healths", self.Healths);
    v("Foods", self.Foods);
    v("IsPlayerDead", self.IsPlayerDead);
    v("Coins", self.Coins);
    v("PlayerX", self.PlayerX);
    v("PlayerY", self.PlayerY);
    v("HintsObject", self.HintsObject);
    v("BuiltSandIsland", self.BuiltSandIsland);
  }
  bool operator==(const WorldJSON_Old_Json&) const = default;
};
