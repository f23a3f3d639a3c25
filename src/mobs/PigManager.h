#pragma once

#include "mobs/MobManager.h"

// A pig's health: a hit sets it walking, and it dies on its back.
class PigManager : public MobManager {
 public:
  static constexpr int kMaxDrop = 2;
  static constexpr float kDeathRise = 0.1f;

  void RecieveDamage(int damage) override;
  void MobDied() override;
};
