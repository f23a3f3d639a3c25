/*
 * Passes the outline on as one shape with each point shifted by offset; SetPoints calls
 * ShapeChanged only after the new points are in place.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/FieldVisitor.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> p) {
  points = std::move(p);
  ShapeChanged();
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
  v("points", points);
  Collider2D::Fields(v);
}

void PolygonCollider2D::LocalShapes(std::vector<Shape2D>& out) const {
  Shape2D polygon;
  polygon.points.reserve(points.size());
  for (Vector2 p : points) polygon.points.push_back(p + offset);
  out.push_back(std::move(polygon));
}

}  // namespace engine
