#pragma once

#include "platform/core/Component.h"

// On the liquids container: every 20 s (first after 30 s) it removes the
// children that are no working liquid cell, neither a live MeshSettings nor a
// live liquid, so nothing stray lingers among the liquids.
class WaterCheck : public engine::Component {
 public:
  void Start() override;
  void CheckWaterBug();
};
