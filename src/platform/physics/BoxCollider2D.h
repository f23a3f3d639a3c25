#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of "size" centred on "offset", in the entity's local units.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  void SetSize(Vector2 size);
  void Fields(FieldVisitor& v) override;

 protected:
  void LocalShapes(std::vector<Shape2D>& out) const override;
};

}  // namespace engine
