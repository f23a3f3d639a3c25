/*
 * Extends Item with what a block needs once it can be placed, and refers to its template by plain
 * pointer.
 */
#pragma once

#include "data/EffectiveTool.h"
#include "data/Item.h"

namespace engine {
class EntityTemplate;
}

class Block : public Item {
 public:
  float hardness = 0;
  EffectiveTool effectiveTool = EffectiveTool::none;
  const engine::EntityTemplate* blockPrefab = nullptr;
  bool specialPlacement = false;
  bool isWall = false;
  bool dropWithoutEffectiveTool = true;
  bool saveProperties = false;
};
