#pragma once

#include "blocks/LiquidManager.h"

// A water cell; meeting lava leaves Cobblestone.
class WaterManager : public LiquidManager {
 public:
  const engine::EntityTemplate* Cobblestone = nullptr;

  void Fields(engine::FieldVisitor& v) override;
};
