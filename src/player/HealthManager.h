#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class AudioClip;
class Image;
class Sprite;
class Toggle;
}  // namespace engine

// The player's health: the row of hearts, damage from every source, the void
// below the world, death with its screen, and respawning at the spawn point.
class HealthManager : public engine::Component {
 public:
  static constexpr int maximum_player_heath = 20;
  static constexpr float kVoidHeight = -30;
  static constexpr int kVoidDamage = 4;
  static constexpr int kKeepItemsPrice = 20;

  int player_health = maximum_player_heath;
  const engine::Sprite* full_heart_sprite = nullptr;
  const engine::Sprite* half_heart_sprite = nullptr;
  const engine::Sprite* blank_sprite = nullptr;
  engine::Ref<engine::Entity> DeathScreen;
  engine::Ref<engine::Entity> keep_items_option;
  engine::Ref<engine::Toggle> keep_items_toggle;
  std::vector<engine::Ref<engine::Image>> hearths;
  bool dead = false;
  engine::Vector2 spawn_point{0, 1.5f};
  const engine::AudioClip* damage_sound = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void RecieveDamage(int damage);
  void Heal(int heal_value);
  void UpdateHeartsGUI();
  void PlayerDied();
  bool Is_dead() const { return dead; }
  void Set_dead(bool isDead);
  int getPlayer_health() const { return player_health; }
  void setPlayer_health(int health);
  void SetSpawnPoint(engine::Vector2 point) { spawn_point = point; }
  engine::Vector2 GetSpawnPoint() const { return spawn_point; }
  void PlayerIsInVoid();
  void Respawn();

  // The player's, or null without a player.
  static HealthManager* Of();
};
