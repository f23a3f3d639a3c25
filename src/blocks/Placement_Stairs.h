#pragma once

#include "blocks/SpecialPlacementBlock.h"

class Block;
class Item;

// Stairs face the player: the left-hand stair when the player stands to the right.
class Placement_Stairs : public SpecialPlacementBlock {
 public:
  const engine::EntityTemplate* RightStair = nullptr;
  const engine::EntityTemplate* LeftStair = nullptr;

  void Fields(engine::FieldVisitor& v) override;
  void placeBlock(BuildManager* buildManager) override;

 protected:
  const engine::EntityTemplate* LoadedBlock(std::string& name) const override;

 private:
  const engine::EntityTemplate* SavedFacing() const;
};
