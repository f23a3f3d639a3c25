/*
 * Supplies a circular outline in local units and reports radius changes through ShapeChanged;
 * before waking, a new radius is just stored until LocalShapes reads it.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/FieldVisitor.h"

namespace engine {

void CircleCollider2D::SetRadius(float r) {
  radius = r;
  ShapeChanged();
}

void CircleCollider2D::Fields(FieldVisitor& v) {
  v("radius", radius);
  Collider2D::Fields(v);
}

void CircleCollider2D::LocalShapes(std::vector<Shape2D>& out) const {
  Shape2D circle;
  circle.kind = Shape2D::Kind::kCircle;
  circle.centre = offset;
  circle.radius = radius;
  out.push_back(std::move(circle));
}

}  // namespace engine
