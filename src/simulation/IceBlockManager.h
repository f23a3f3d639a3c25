#pragma once

#include "blocks/BlockManager.h"

// The ice block: broken, it melts into a water source in its cell and drops
// no item, whatever is in hand.
class IceBlockManager : public BlockManager {
 public:
  const engine::EntityTemplate* water = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void DropItem() override;
};
