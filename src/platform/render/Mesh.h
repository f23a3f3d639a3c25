#pragma once

#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace engine {

// Triangles in the entity's own space. uv runs 0..1 over the picture with
// (0, 0) at its bottom-left; colours are per vertex (white when absent).
struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;  // three vertex indices per triangle

  void Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
  }
  void Fields(FieldVisitor& v) {
    v("vertices", vertices);
    v("uv", uv);
    v("colors", colors);
    v("triangles", triangles);
  }
};

}  // namespace engine
