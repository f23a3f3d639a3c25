/*
 * Draws the interface by visiting its elements through WalkInterface and letting each enabled
 * Graphic draw itself. The device's clip rectangle is state carried from one element to the next,
 * so it is tracked here and changed only when needed. The text cache's frame is closed once
 * drawing is done.
 */
#include "platform/ui/CanvasRenderer.h"

#include "platform/core/Entity.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/Selectable.h"

namespace engine {

void CanvasRenderer::Render(Scene& scene, RenderDevice& device) {
  if (!device.ok()) return;
  bool clipping = false;
  Rect currentClip;
  WalkInterface(scene, [&](const InterfaceElement& e) {
    const auto graphics = e.entity->GetComponents<Graphic>();
    if (graphics.empty() || e.alpha <= 0) return;
    // Widgets changed from code (interactable, canvas groups) show it at once.
    for (Selectable* s : e.entity->GetComponents<Selectable>()) s->RefreshLook();
    // Touches the device only when clipping turns on or off or the rectangle differs, so
    // neighbours under one mask share a single call.
    if (e.clipped != clipping || (e.clipped && !(e.clip == currentClip))) {
      if (e.clipped)
        device.SetClipRect(e.clip);
      else
        device.ClearClipRect();
      clipping = e.clipped;
      currentClip = e.clip;
    }
    for (Graphic* g : graphics)
      if (g->enabled()) g->Draw(device, e.layout, e.screen, e.alpha);
  });
  // The last element may have been clipped; left set, its rectangle would also cut whatever is
  // drawn next.
  if (clipping) device.ClearClipRect();
  TextCache::EndFrame();
}

void CanvasRenderer::ReleaseDeviceResources() {
  TextCache::Clear();
}

}  // namespace engine
