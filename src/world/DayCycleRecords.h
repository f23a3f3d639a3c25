#pragma once

struct SettingsJSON;

// The day cycle's part of a world file (the settings' day_settings), between
// the record and the scene's DayCycle.
namespace DayCycleRecords {

// Sets the clock and shows its phase's look; nothing without a clock or saved settings.
void Load(const SettingsJSON& settings);
void Save(SettingsJSON& settings);

}  // namespace DayCycleRecords
