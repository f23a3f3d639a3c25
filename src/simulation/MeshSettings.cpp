/*
 * Turns a liquid cell's two surface heights into a slope direction and a quad. LiquidManager calls
 * the same two functions whenever a cell's state changes.
 */
#include "simulation/MeshSettings.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/MeshRenderer.h"

void MeshSettings::Fields(engine::FieldVisitor& v) {
  v("LeftHeight", LeftHeight);
  v("RightHeight", RightHeight);
  v("Direction", Direction);
}

void MeshSettings::Start() {
  SetHeights(LeftHeight, RightHeight);
  if (auto* renderer = GetComponent<engine::MeshRenderer>())
    renderer->SetMesh(CreateMesh(LeftHeight, RightHeight));
}

void MeshSettings::SetHeights(float left, float right) {
  LeftHeight = left;
  RightHeight = right;
  // A first cell flowing right has heights 0.45 and 0.40, which gives 0.
  Direction = left > right ? 0 : (left < right ? 1 : 2);
}

engine::Mesh MeshSettings::CreateMesh(float leftHeight, float rightHeight) {
  engine::Mesh mesh;
  // Heights count from the cell's bottom at -0.25: 0.45 puts the surface at 0.20, and a full
  // cell's 0.5 reaches the top at 0.25.
  mesh.vertices = {{-0.25f, -0.25f, 0.5f},
                   {0.25f, -0.25f, 0.5f},
                   {0.25f, leftHeight - 0.25f, 0.5f},
                   {-0.25f, rightHeight - 0.25f, 0.5f}};
  mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  return mesh;
}
