/*
 * Works out how lights colour the world in one camera pass: AnyLightReaches tests a whole
 * rectangle, while Shade tints one colour by the sum LightAt finds at a point.
 */
#include "platform/render/RenderView.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/render/Light2D.h"
#include "platform/render/Material.h"

namespace engine {

bool RenderView::AnyLightReaches(const Rect& area) const {
  for (const Light2D* light : lights) {
    const Vector2 at = light->entity()->position().xy();
    // Distance from the light to the nearest point of the rectangle.
    const float dx = std::max({area.x - at.x, 0.0f, at.x - area.xMax()});
    // For a rectangle from y 2 to 5 and a light at 7 this is max(-5, 0, 2) = 2; a light within the
    // span gives 0.
    const float dy = std::max({area.y - at.y, 0.0f, at.y - area.yMax()});
    if (dx * dx + dy * dy < light->radius * light->radius) return true;
  }
  return false;
}

Color RenderView::LightAt(Vector2 p) const {
  Color l = ambient;
  for (const Light2D* light : lights) {
    const Vector3 at = light->entity()->position();
    const float f = light->Falloff(Vector2::Distance(p, at.xy()));
    if (f <= 0) continue;
    l.r += light->color.r * f;
    l.g += light->color.g * f;
    l.b += light->color.b * f;
  }
  // Clamped only after summing, so overlapping lights saturate at full brightness.
  return Color{Clamp(l.r, 0, 1), Clamp(l.g, 0, 1), Clamp(l.b, 0, 1), 1};
}

Color RenderView::Shade(Color c, const Material* material, Vector2 world) const {
  if (material) c = material->Apply(c, time);
  // No material counts as lit. Light leaves alpha alone.
  if (!material || material->lit) {
    const Color l = LightAt(world);
    c.r *= l.r;
    c.g *= l.g;
    c.b *= l.b;
  }
  return c;
}

}  // namespace engine
