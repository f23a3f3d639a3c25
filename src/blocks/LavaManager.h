#pragma once

#include "blocks/LiquidManager.h"

// A lava cell; it burns the dropped items on the DroppedItem layers.
class LavaManager : public LiquidManager {
 public:
  int DroppedItem = 0;
  const engine::EntityTemplate* Cobblestone = nullptr;

  void Fields(engine::FieldVisitor& v) override;
};
