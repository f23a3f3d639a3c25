/*
 * Supplies four corners, counter-clockwise for a positive size, to the shared collider code: size
 * (2, 1) at offset (0, 0) spans (-1, -0.5) to (1, 0.5).
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/FieldVisitor.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 s) {
  size = s;
  ShapeChanged();
}

void BoxCollider2D::Fields(FieldVisitor& v) {
  v("size", size);
  Collider2D::Fields(v);
}

void BoxCollider2D::LocalShapes(std::vector<Shape2D>& out) const {
  const Vector2 h = size * 0.5f;
  Shape2D box;
  box.points = {offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y),
                offset + Vector2(h.x, h.y), offset + Vector2(-h.x, h.y)};
  out.push_back(std::move(box));
}

}  // namespace engine
