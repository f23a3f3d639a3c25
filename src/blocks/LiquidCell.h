#pragma once

#include "platform/core/Component.h"

// What building and buckets see of a liquid cell: whether it is a permanent
// source (only a source can be scooped; a poured one is made one).
// LiquidManager (in simulation/) is the liquid of the game.
class LiquidCell : public engine::Component {
 public:
  bool isSource = false;
};
