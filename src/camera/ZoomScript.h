#pragma once

#include "platform/core/Component.h"

// The zoom buttons: half-unit steps of the main camera's size between two bounds.
class ZoomScript : public engine::Component {
 public:
  float MaxSize = 8;
  float MinSize = 2;

  void Fields(engine::FieldVisitor& v) override;

  void ZoomIN();
  void ZoomOut();
};
