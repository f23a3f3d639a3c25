#pragma once

#include "platform/core/Component.h"

// Keyboard on desktop: I opens and closes the inventory like its button,
// 1 to 9 select the hot-bar slots.
class InventoryKeys : public engine::Component {
 public:
  void Update() override;
};
