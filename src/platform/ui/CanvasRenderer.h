#pragma once

namespace engine {

class RenderDevice;
class Scene;

// Draws the interface over the world: every active root canvas by sorting
// order, each in hierarchy order (later siblings on top), faded by canvas
// groups and clipped by masks (scroll views).
class CanvasRenderer {
 public:
  static void Render(Scene& scene, RenderDevice& device);
  // Frees the interface's textures (rendered text); call before the device goes.
  static void ReleaseDeviceResources();
};

}  // namespace engine
