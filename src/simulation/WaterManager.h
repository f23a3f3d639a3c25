#pragma once

#include "simulation/LiquidManager.h"

// A water cell: it ticks every 0.23 to 0.27 s; lava it meets leaves Cobblestone.
class WaterManager : public LiquidManager {
 public:
  const engine::EntityTemplate* Cobblestone = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void WaterTick() { Tick(); }

 protected:
  void StartTicks() override;
  const engine::EntityTemplate* CobblestoneTemplate() const override { return Cobblestone; }
};
