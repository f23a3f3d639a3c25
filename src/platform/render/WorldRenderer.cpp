/*
 * Draws a scene once for each enabled camera, into the camera's own texture or the device's
 * default target. Render gathers and orders the cameras; RenderCamera then builds a view with
 * scale, ambient colour and nearby lights, asks the RendererIndex for what overlaps the visible
 * area, and calls Draw on each result from back to front. Cameras and lights come from the scene's
 * RenderRegistry. Render resets lastDrawn, and each camera adds to it.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RenderView.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererIndex.h"

namespace engine {

void WorldRenderer::Render(Scene& scene, RenderDevice& device) {
  lastDrawn = 0;
  auto* registry = scene.FindService<RenderRegistry>();
  if (!registry) return;
  std::vector<const Camera*> cameras;
  for (const Camera* c : registry->cameras())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  // A stable sort, so cameras of equal depth keep their registry order from frame to frame.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* c : cameras) RenderCamera(scene, *c, device);
  device.SetTarget(nullptr);
}

void WorldRenderer::RenderCamera(Scene& scene, const Camera& camera, RenderDevice& device) {
  const Texture* target =
      camera.targetTexture ? device.GetRenderTarget(*camera.targetTexture) : nullptr;
  // A camera whose texture cannot be had is skipped; going on would paint its picture over the
  // default target.
  if (camera.targetTexture && !target) return;
  device.SetTarget(target);

  RenderView view;
  view.device = &device;
  // Read after SetTarget, because the size is that of the current target.
  view.targetWidth = float(device.targetWidth());
  view.targetHeight = float(device.targetHeight());
  view.centre = camera.entity()->position().xy();
  // The size is half the visible height in world units, kept above zero because it divides below.
  // A 1280 by 720 target with size 5 gives 72 pixels per unit and an area about 17.8 by 10 units.
  const float size = camera.orthographicSize > 1e-4f ? camera.orthographicSize : 1e-4f;
  view.pixelsPerUnit = view.targetHeight / (2 * size);
  view.time = Time::time;
  const float halfW = view.targetWidth / view.pixelsPerUnit / 2;
  const Rect area{view.centre.x - halfW, view.centre.y - size, 2 * halfW, 2 * size};

  // A fully transparent background leaves what earlier cameras drew, so one camera can be laid
  // over another.
  if (camera.backgroundColor.a > 0)
    device.FillRect(Rect{0, 0, view.targetWidth, view.targetHeight}, camera.backgroundColor);

  // The first enabled global light is the scene light; no light means full daylight.
  view.ambient = Color{1, 1, 1, 1};
  bool haveGlobal = false;
  if (auto* registry = scene.FindService<RenderRegistry>()) {
    for (const Light2D* l : registry->lights()) {
      if (!l->isActiveAndEnabled()) continue;
      if (l->global) {
        if (haveGlobal) continue;
        haveGlobal = true;
        view.ambient = Color{l->color.r * l->intensity, l->color.g * l->intensity,
                             l->color.b * l->intensity, 1};
      } else if (QualitySettings::pointLights() && l->radius > 0 && l->intensity > 0) {
        const Vector2 p = l->entity()->position().xy();
        // Tests the square around the light's circle, so a light just off a corner may be kept
        // without reaching the view.
        const Rect reach{p.x - l->radius, p.y - l->radius, 2 * l->radius, 2 * l->radius};
        if (reach.Overlaps(area)) view.lights.push_back(l);
      }
    }
  }

  auto* index = scene.FindService<RendererIndex>();
  if (!index) return;
  // Kept between calls to reuse its memory. A renderer's Draw must therefore not start another
  // RenderCamera, which would refill the list during the loop.
  static std::vector<Renderer*> found;
  found.clear();
  index->Query(area, found);
  std::erase_if(found, [](Renderer* r) { return !r->isActiveAndEnabled(); });
  std::sort(found.begin(), found.end(), [](const Renderer* a, const Renderer* b) {
    // Greater depth is drawn first and ends up behind; then the lower sortingOrder goes first. The
    // creation index settles ties, since std::sort promises no order among equals and overlapping
    // sprites could flicker.
    if (a->depth() != b->depth()) return a->depth() > b->depth();
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
  });
  for (Renderer* r : found) r->Draw(view);
  lastDrawn += int(found.size());

  if (showBounds) {
    for (Renderer* r : found) {
      const Rect& b = r->bounds();
      // World y runs up and screen y down, so the rectangle's top edge, yMax, gives the screen
      // corner.
      const Vector2 tl = view.ToScreen({b.x, b.yMax()});
      device.OutlineRect(
          Rect{tl.x, tl.y, b.width * view.pixelsPerUnit, b.height * view.pixelsPerUnit},
          Color{0, 1, 0, 1});
    }
  }
}

}  // namespace engine
