#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A decoration that spins about its vertical axis at 100 degrees a second.
class Rotate : public engine::Component {
 public:
  engine::Vector3 angle;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};
