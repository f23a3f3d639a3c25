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
};
