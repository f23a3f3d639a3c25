/*
 * Holds the plain data records that a legacy world's JSON text is read into. WorldJSON_Old_Json is
 * the root and owns the others by value, through optionals and vectors, so copying it copies the
 * whole world. The field macro in a record names the members offered to the record code, while the
 * defaulted comparison covers every member whether listed or not. Strings, lists and nested
 * records that may be null are optionals and must be tested before use.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/JsonRecord.h"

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

  BRUMORA_RECORD_FIELDS(InventoryOpen, ChestContent, CraftTable, CraftPickaxe, CobbleGenerator,
                        EndlessWater)
  bool operator==(const Hints_Old_Json&) const = default;
};

// Comparison is member by member and exact for floats, so times that differ only by rounding make
// two records unequal.
struct DayCycleSettings_Old_Json {
  float WorldTime = 0;
  bool Day = false;
  bool DidChange = false;
  float T = 0;

  BRUMORA_RECORD_FIELDS(WorldTime, Day, DidChange, T)
  bool operator==(const DayCycleSettings_Old_Json&) const = default;
};

struct SettingsBrumora_Old_Json {
  float AudioVolume = 0;
  float EffectsVolume = 0;
  float GuiScale = 0;
  int QualityIndex = 0;
  bool ShowFPSCounter = false;
  // Null is distinct from a record of zeros, so a reader can tell absent day settings from a day
  // at time 0.
  std::optional<DayCycleSettings_Old_Json> DaySettings;
  int ControlTypeValue = 0;

  BRUMORA_RECORD_FIELDS(AudioVolume, EffectsVolume, GuiScale, QualityIndex, ShowFPSCounter,
                        DaySettings, ControlTypeValue)
  bool operator==(const SettingsBrumora_Old_Json&) const = default;
};

// The three item names are optional while the counts are plain, so a count above zero does not
// prove that its name is there.
struct FurnaceSave_Old_Json {
  std::optional<std::string> RawObject;
  // The macro receives nothing but member names, so the spelling here is tied to the legacy text;
  // correcting it would change the key being read.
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

  BRUMORA_RECORD_FIELDS(RawObject, PreparedObjetCount, FinalItemCount, FinalItemName, TimeLeft,
                        TotalTime, FuelName, FuelCount, FuelLeft, MaxFuelTime, IsCooking)
  bool operator==(const FurnaceSave_Old_Json&) const = default;
};

// One chest slot.
struct Chest_Old_Json {
  std::optional<std::string> SpriteName;
  int Count = 0;
  int Durability = 0;

  BRUMORA_RECORD_FIELDS(SpriteName, Count, Durability)
  bool operator==(const Chest_Old_Json&) const = default;
};

// One record type serves plain blocks, furnaces and chests: the two optionals at the end say which
// extra contents came with the block. The type does not rule out both being set, so test each one.
struct BlockProperty_Old_Json {
  std::optional<std::string> Name;
  float positionX = 0;
  float positionY = 0;
  float positionZ = 0;
  std::optional<FurnaceSave_Old_Json> Furnace;
  // A null list and an empty list are different values and compare unequal.
  std::optional<std::vector<Chest_Old_Json>> ChestInvList;

  BRUMORA_RECORD_FIELDS(Name, positionX, positionY, positionZ, Furnace, ChestInvList)
  bool operator==(const BlockProperty_Old_Json&) const = default;
};

// A bag slot.
struct Slot_Old_Json {
  std::optional<std::string> Name;
  std::optional<std::string> slotName;
  int count = 0;
  int Durability = 0;

  BRUMORA_RECORD_FIELDS(Name, slotName, count, Durability)
  bool operator==(const Slot_Old_Json&) const = default;
};

// A hot-bar slot: the same layout as a bag slot.
struct InvBarSlot_Old_Json : Slot_Old_Json {
  // No members are added, so this compares the Slot_Old_Json base: two bar slots are equal when
  // their four inherited fields are. The field list is inherited as well.
  bool operator==(const InvBarSlot_Old_Json&) const = default;
};

struct DroppedItems_Old_Json {
  std::optional<std::string> ItemName;
  float positionX = 0;
  float positionY = 0;
  float positionZ = 0;
  float TimeLeft = 0;

  BRUMORA_RECORD_FIELDS(ItemName, positionX, positionY, positionZ, TimeLeft)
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
  // Zero is a valid coordinate, so only null can mean that no position was stored. X and Y are
  // separate optionals, and one can be null without the other.
  std::optional<float> DependpositionX;
  std::optional<float> DependpositionY;

  BRUMORA_RECORD_FIELDS(LiquidName, positionX, positionY, LeftHeight, RightHeight, CurrentIndex,
                        Direction, DependpositionX, DependpositionY)
  bool operator==(const Liquids_Old_Json&) const = default;
};

struct Mob_Old_Json {
  std::optional<std::string> MobName;
  float posX = 0;
  float posY = 0;
  float posZ = 0;
  // A float here, while WorldCatalogue::MobHealthsOf returns an int, so moving between the two
  // needs a conversion.
  float Healths = 0;

  BRUMORA_RECORD_FIELDS(MobName, posX, posY, posZ, Healths)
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
  // Laid out like Slots but with its own element type, so the two vectors cannot be assigned to
  // each other.
  std::optional<std::vector<InvBarSlot_Old_Json>> InventoryBarSlots;
  std::optional<std::vector<DroppedItems_Old_Json>> DroppedItemList;
  std::optional<std::vector<Liquids_Old_Json>> LiquidBlocks;
  std::optional<std::vector<Mob_Old_Json>> MobList;
  std::optional<std::string> SkinName;
  float Healths = 0;  // whole hearts of two points
  // Unlike Healths, which starts at 0 and cannot show whether it was set, this keeps an absent
  // value apart from 0.
  std::optional<float> Foods;
  bool IsPlayerDead = false;
  int Coins = 0;
  float PlayerX = 0;
  float PlayerY = 0;
  std::optional<Hints_Old_Json> HintsObject;
  bool BuiltSandIsland = false;

  // A new member has to be added here too; otherwise it takes part in comparison but is not handed
  // to the record code.
  BRUMORA_RECORD_FIELDS(Playmode, CameraSize, CameraPositionX, CameraPositionY, settings, Blocks,
                        Slots, InventoryBarSlots, DroppedItemList, LiquidBlocks, MobList, SkinName,
                        Healths, Foods, IsPlayerDead, Coins, PlayerX, PlayerY, HintsObject,
                        BuiltSandIsland)
  bool operator==(const WorldJSON_Old_Json&) const = default;
};
