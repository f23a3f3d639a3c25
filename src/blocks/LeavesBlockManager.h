#pragma once

#include "blocks/BlockManager.h"

class Item;

// Leaves drop saplings and apples, never themselves.
class LeavesBlockManager : public BlockManager {
 public:
  const Item* sapling = nullptr;
  const Item* apple = nullptr;
  bool dropSapling = false;  // set on two leaves of every tree grown from a sapling

  void Fields(engine::FieldVisitor& v) override;
  void DropItem() override;

  // The drops for one draw r of 0 to 99.
  bool DropsSapling(int r) const { return r < 25 || dropSapling; }
  static bool DropsApple(int r) { return r <= 10; }
};
