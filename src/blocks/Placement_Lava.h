#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// A lava bucket pours a lava source and leaves an empty bucket in the hand.
class Placement_Lava : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* Lava = nullptr;
  const Item* empty_Bucket = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;
};
