#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// A water bucket pours a water source and leaves an empty bucket in the hand.
class Placement_Water : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* water = nullptr;
  const Item* empty_Bucket = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;
};
