#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace engine {

class RenderDevice;
class Light2D;
class Material;

// What one camera pass needs to draw a renderer: where the world lands on the
// target and how the scene's lights reach it.
struct RenderView {
  RenderDevice* device = nullptr;
  Vector2 centre;            // world point at the middle of the target
  float pixelsPerUnit = 72;  // target pixels per world unit
  float targetWidth = 1280;
  float targetHeight = 720;
  Color ambient;                       // the scene light, already times its intensity
  std::vector<const Light2D*> lights;  // point lights that reach the view
  double time = 0;

  Vector2 ToScreen(Vector2 world) const {
    return {targetWidth * 0.5f + (world.x - centre.x) * pixelsPerUnit,
            targetHeight * 0.5f - (world.y - centre.y) * pixelsPerUnit};
  }
  // Whether a point light reaches into this world rectangle.
  bool AnyLightReaches(const Rect& area) const;
  // Light falling on a world point: the scene light plus every point light near it.
  Color LightAt(Vector2 world) const;
  // The colour `color` is drawn in with this material at this point.
  Color Shade(Color color, const Material* material, Vector2 world) const;
};

}  // namespace engine
