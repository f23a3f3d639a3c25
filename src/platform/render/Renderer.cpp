#include "platform/render/Renderer.h"

#include <atomic>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/RendererIndex.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextCreationIndex{1};

struct Turn {
  float angle = 0;
  bool mirrored = false;  // an odd number of single-axis flips above and at this entity
};

// The turn to draw at. Under a mirrored parent a part's own turn goes the
// other way round, so a leg swinging forward still swings forward when its
// model faces the other way (a mirror flips the sense of rotation).
Turn WorldTurn(const Entity& e) {
  Turn t = e.parent() ? WorldTurn(*e.parent()) : Turn{};
  const float own = e.localEulerAngles().z;
  t.angle += t.mirrored ? -own : own;
  const Vector3 s = e.localScale();
  if ((s.x < 0) != (s.y < 0)) t.mirrored = !t.mirrored;
  return t;
}
}  // namespace

void Renderer::Awake() {
  creationIndex_ = nextCreationIndex++;
  position_ = entity()->position();
  scale_ = entity()->lossyScale();
  angle_ = WorldTurn(*entity()).angle;
  bounds_ = ComputeBounds();
  scene()->Service<RendererIndex>().Insert(this);
}

void Renderer::OnDestroy() {
  if (auto* index = scene()->FindService<RendererIndex>()) index->Remove(this);
}

void Renderer::OnEntityChanged(EntityChange change) {
  if (change != EntityChange::kTransform) return;
  position_ = entity()->position();
  scale_ = entity()->lossyScale();
  angle_ = WorldTurn(*entity()).angle;
  ShapeChanged();
}

void Renderer::ShapeChanged() {
  bounds_ = ComputeBounds();
  if (indexed_)
    if (auto* index = scene()->FindService<RendererIndex>()) index->Update(this);
}

}  // namespace engine
