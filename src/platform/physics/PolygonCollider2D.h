#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A simple polygon through "points" (either winding, convex or not), moved by
// "offset". Concave outlines are split into convex pieces in the world.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;

  void SetPoints(std::vector<Vector2> points);
  void Fields(FieldVisitor& v) override;

 protected:
  void LocalShapes(std::vector<Shape2D>& out) const override;
};

}  // namespace engine
