/*
 * An item with wear and strength values and a tool kind.
 */
#pragma once

#include "data/EffectiveTool.h"
#include "data/Item.h"

class Tool : public Item {
 public:
  int durability = 0;
  int effectivness = 1;
  EffectiveTool tool = EffectiveTool::none;
};
