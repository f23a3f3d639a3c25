#pragma once

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

// The surface of a liquid cell as its heights: on the first frame the
// entity's mesh is built from them. Direction tells which way the surface
// slopes (0: down to the right, 1: up to the right, 2: flat); it follows the
// heights whenever they are set, so the component needs no frame of its own.
// The liquids' clean-up (WaterCheck) keeps the cells that carry a live one.
class MeshSettings : public engine::Component {
 public:
  float LeftHeight = 0.45f;
  float RightHeight = 0.45f;
  int Direction = 2;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

  void SetHeights(float left, float right);
  // The four-vertex surface in the entity's own space. The vertex at local
  // x = +0.25 takes `leftHeight`: the liquid templates are mirrored about the
  // vertical axis, which puts it on the left and the surface in front of the
  // blocks.
  static engine::Mesh CreateMesh(float leftHeight, float rightHeight);
};
