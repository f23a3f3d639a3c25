#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Material;
struct RenderView;

// Anything drawn in the world (sprites, meshes). Keeps its world bounds in the
// scene's RendererIndex so cameras find it without walking the whole world.
class Renderer : public Component {
 public:
  Color color;
  int sortingOrder = 0;
  const Material* material = nullptr;

  void SetColor(Color c) { color = c; }
  void SetMaterial(const Material* m) { material = m; }
  void SetSortingOrder(int order) { sortingOrder = order; }

  // World rectangle covered, as of the last transform or shape change.
  const Rect& bounds() const { return bounds_; }
  // World z: larger is further away and drawn first.
  float depth() const { return position_.z; }
  uint64_t creationIndex() const { return creationIndex_; }

  virtual void Draw(const RenderView& view) = 0;

  void Awake() override;
  void OnDestroy() override;
  void OnEntityChanged(EntityChange change) override;

 protected:
  // Call after anything that changes the covered area (picture, mesh).
  void ShapeChanged();
  virtual Rect ComputeBounds() const = 0;

  // The entity's world transform, cached when it changes.
  Vector3 position_;
  Vector3 scale_{1, 1, 1};
  float angle_ = 0;  // degrees, counter-clockwise

 private:
  friend class RendererIndex;
  Rect bounds_;
  uint64_t creationIndex_ = 0;
  // Cells of the index this renderer is filed under.
  int cellX0_ = 0, cellY0_ = 0, cellX1_ = -1, cellY1_ = -1;
  bool indexed_ = false;
  bool large_ = false;
  uint64_t queryStamp_ = 0;
};

}  // namespace engine
