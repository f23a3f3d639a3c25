#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A circle of "radius" around "offset"; a scaled entity scales it by its
// larger axis.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  void SetRadius(float radius);
  void Fields(FieldVisitor& v) override;

 protected:
  void LocalShapes(std::vector<Shape2D>& out) const override;
};

}  // namespace engine
