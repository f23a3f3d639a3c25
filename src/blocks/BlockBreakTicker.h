#pragma once

#include "platform/core/Component.h"

class BlockManager;

// Added to a block while it is being broken, so that only the block under the
// finger is visited each frame; an idle block costs nothing per frame.
class BlockBreakTicker : public engine::Component {
 public:
  void Update() override;
};
