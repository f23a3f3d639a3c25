#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// A torch stands on the block below, else leans on the block to its right, else on the one to its
// left.
class Placement_Torch : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* TorchUp = nullptr;
  const engine::EntityTemplate* TorchRight = nullptr;
  const engine::EntityTemplate* TorchLeft = nullptr;
  int ground = 0;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;

 protected:
  const engine::EntityTemplate* LoadedBlock(std::string& name) const override;
};
