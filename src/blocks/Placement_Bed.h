#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// A bed needs its cell and the one to its right free.
class Placement_Bed : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* bed = nullptr;
  int ground = 0;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;

 protected:
  const engine::EntityTemplate* LoadedBlock(std::string& name) const override;
};
