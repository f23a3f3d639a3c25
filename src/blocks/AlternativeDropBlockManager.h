#pragma once

#include "blocks/BlockManager.h"

class Item;

// A block that always drops another item instead of itself.
class AlternativeDropBlockManager : public BlockManager {
 public:
  const Item* alternativeDrop = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void DropItem() override;
};
