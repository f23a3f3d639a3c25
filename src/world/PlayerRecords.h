#pragma once

struct PlayerJSON;
struct SettingsJSON;
namespace engine {
class Entity;
}  // namespace engine

// The player's part of a world file: health, food, spawn point, the skin's
// name and the control type, between the file's records and the live components.
namespace PlayerRecords {

// Health and food above the ceiling (an edited or foreign file) are clamped.
void Load(const PlayerJSON& player, const SettingsJSON& settings, engine::Entity* control_dropdown);
void Save(PlayerJSON& player, SettingsJSON& settings, const engine::Entity* control_dropdown);

}  // namespace PlayerRecords
