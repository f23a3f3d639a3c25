#pragma once

#include "mobs/MobManager.h"

// A zombie's health: it burns and hops in daylight, and falls flat when it dies.
class ZombieManager : public MobManager {
 public:
  static constexpr int kMaxDrop = 1;
  static constexpr int kBurnDamage = 3;
  static constexpr float kDeathDrop = -0.3f;

  void Initialize() override;
  void MobDied() override;
  void CheckForDay();
};
