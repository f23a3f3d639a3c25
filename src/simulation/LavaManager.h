#pragma once

#include "simulation/LiquidManager.h"

// A lava cell: it ticks every 1.01 to 2.3 s, burns the dropped items on the
// DroppedItem layers and hurts the player standing in it; water it meets
// leaves Cobblestone.
class LavaManager : public LiquidManager {
 public:
  static constexpr int kDamage = 4;
  static constexpr float kDamagePeriod = 0.5f;

  int DroppedItem = 0;
  const engine::EntityTemplate* Cobblestone = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void LavaTick() { Tick(); }
  // 4 damage to a living player standing in this cell.
  void DamagePlayer();

 protected:
  void StartTicks() override;
  const engine::EntityTemplate* CobblestoneTemplate() const override { return Cobblestone; }
  void BurnDroppedItems() override;
};
