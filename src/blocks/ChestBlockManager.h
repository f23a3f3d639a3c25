#pragma once

#include "blocks/BlockManager.h"

// Breaking a chest scatters every stack it holds beside it, then drops the
// chest itself under the usual rule.
class ChestBlockManager : public BlockManager {
 public:
  void DropItem() override;
};
