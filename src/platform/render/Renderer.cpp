#include "platform/render/Renderer.h"

#include <atomic>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/RendererIndex.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextCreationIndex{1};
}

void Renderer::Awake() {
  creationIndex_ = nextCreationIndex++;
  position_ = entity()->position();
  scale_ = entity()->lossyScale();
  angle_ = entity()->eulerAngles().z;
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
  angle_ = entity()->eulerAngles().z;
  ShapeChanged();
}

void Renderer::ShapeChanged() {
  bounds_ = ComputeBounds();
  if (indexed_)
    if (auto* index = scene()->FindService<RendererIndex>()) index->Update(this);
}

}  // namespace engine
