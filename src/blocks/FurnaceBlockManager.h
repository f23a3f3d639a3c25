#pragma once

#include "blocks/BlockManager.h"

// Breaking a furnace drops its raw, fuel and output stacks beside it (the
// fuel item burning then is lost), then the furnace itself under the usual rule.
class FurnaceBlockManager : public BlockManager {
 public:
  void DropItem() override;
};
