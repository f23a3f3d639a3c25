#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/New_WorldJSON.h"

// Numbers in a world that the game cannot use, and what they become. A file
// may hold anything its format allows: null (not a number) where a position
// belongs, a camera size of 0, health of -2147483648, a stack of 2147483647.
// Each such value gets the value a player would expect (the spawn point for
// the player's place, the usual zoom, full health, the item's stack limit),
// and a record that cannot be anywhere (a block at no place) is left out.
namespace WorldRepair {

// Where the player starts and respawns in a world that does not say.
inline constexpr float kSpawnX = 0;
inline constexpr float kSpawnY = 1.5f;
// The usual zoom: the camera's orthographic size.
inline constexpr float kCameraSize = 5;

// Repairs the world in place; one line per change, for the log. Members that
// are absent stay absent. Item names are checked against the catalogue when
// there is one: an unknown one in a slot empties the slot.
std::vector<std::string> Repair(New_WorldJSON& world);

// A float as a whole number, truncated toward zero and clamped to lo..hi;
// nullopt when it is not a number (NaN or infinite).
std::optional<int> WholeNumber(float value, int lo, int hi);

}  // namespace WorldRepair
