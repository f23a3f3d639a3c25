#pragma once

struct PlayerJSON;
struct SettingsJSON;
namespace engine {
class Entity;
class Scene;
}  // namespace engine

// The player's part of a world file: health, food, spawn point, coins and the
// control type, between the file's records and the live components.
namespace PlayerRecords {

// Health and food above the ceiling (an edited or foreign file) are clamped.
void Load(engine::Scene& scene, const PlayerJSON& player, const SettingsJSON& settings,
          engine::Entity* control_dropdown);
void Save(const engine::Scene& scene, PlayerJSON& player, SettingsJSON& settings,
          const engine::Entity* control_dropdown);

}  // namespace PlayerRecords
