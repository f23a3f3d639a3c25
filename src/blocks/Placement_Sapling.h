/*
 * Declares the sapling placement, whose template serves both planting and loading.
 */
#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// A sapling is planted only on dirt or grass.
class Placement_Sapling : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* sapling = nullptr;
  const Block* dirt = nullptr;
  const Block* grass = nullptr;
  // Layer mask for the probe under the cell; soil on other layers is not found.
  int ground = 0;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;

 protected:
  const engine::EntityTemplate* LoadedBlock(std::string& name) const override;
};
