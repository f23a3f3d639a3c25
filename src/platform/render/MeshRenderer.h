#pragma once

#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

class Sprite;

// Draws a mesh built in code or authored in a template (the liquids' surface).
class MeshRenderer : public Renderer {
 public:
  const Sprite* texture = nullptr;

  const Mesh& mesh() const { return mesh_; }
  void SetMesh(Mesh mesh);
  // Edit in place, then call MeshChanged.
  Mesh& mutableMesh() { return mesh_; }
  void MeshChanged();
  void SetTexture(const Sprite* s) { texture = s; }
  // False (and one log line) when triangles name vertices that do not exist.
  bool valid() const { return valid_; }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Draw(const RenderView& view) override;

 protected:
  Rect ComputeBounds() const override;

 private:
  bool Check();
  Mesh mesh_;
  bool valid_ = true;
};

}  // namespace engine
