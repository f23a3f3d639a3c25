#pragma once

#include "platform/core/Component.h"

// Applies the game scene's frame rate and vertical sync on its first frame.
class GameManager : public engine::Component {
 public:
  int target_framerate = 60;
  int vSyncCount = 1;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};
