#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// A cactus grows only on sand or on another cactus.
class Placement_Cactus : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* cactus = nullptr;
  const Block* sand = nullptr;
  int ground = 0;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;

 protected:
  const engine::EntityTemplate* LoadedBlock(std::string& name) const override;
};
