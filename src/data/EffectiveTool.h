#pragma once

#include <cstdint>

// The kind of tool that breaks a block fast; also the kind of a tool.
enum class EffectiveTool : int32_t {
  pickaxe = 0,
  axe = 1,
  shovel = 2,
  hoe = 3,
  sword = 4,
  none = 5
};
