/*
 * Computes how a point light fades with distance, and keeps the light in the scene's
 * RenderRegistry from Awake to OnDestroy.
 */
#include "platform/render/Light2D.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderRegistry.h"

namespace engine {

// With radius 3, a distance of 1.5 gives 1 - 0.25 = 0.75 of the intensity.
float Light2D::Falloff(float distance) const {
  if (radius <= 0 || distance >= radius) return 0;
  const float x = distance / radius;
  // Bright near the flame, soft at the edge.
  return intensity * (1 - x * x);
}

void Light2D::Fields(FieldVisitor& v) {
  v("intensity", intensity);
  v("color", color);
  v("radius", radius);
  v("global", global);
}

void Light2D::Awake() {
  scene()->Service<RenderRegistry>().Add(this);
}

void Light2D::OnDestroy() {
  if (auto* r = scene()->FindService<RenderRegistry>()) r->Remove(this);
}

}  // namespace engine
