#pragma once

namespace engine {

class Scene;
class Camera;
class RenderDevice;

// Draws the world as every enabled camera sees it, in rising camera depth;
// only renderers inside a camera's view are visited.
class WorldRenderer {
 public:
  static void Render(Scene& scene, RenderDevice& device);
  static void RenderCamera(Scene& scene, const Camera& camera, RenderDevice& device);

  // Debug overlay: outline of everything drawn.
  static inline bool showBounds = false;
  // Renderers drawn by the last Render, all cameras together.
  static inline int lastDrawn = 0;
};

}  // namespace engine
