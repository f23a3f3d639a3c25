#pragma once

struct SettingsJSON;
struct WorldSceneRefs;

// The world's settings between its file's record and the live values the
// settings controls show: music and effects volume, interface scale,
// graphics quality, the frame counter and the zoom view (the control type
// goes with the player's records). Loaded values outside their ranges are
// brought into them.
namespace SettingsRecords {

void Load(const SettingsJSON& settings, const WorldSceneRefs& refs);
// Only what has a live value in the scene is written over `settings`.
void Save(SettingsJSON& settings, const WorldSceneRefs& refs);

}  // namespace SettingsRecords
