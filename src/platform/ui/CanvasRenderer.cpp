#include "platform/ui/CanvasRenderer.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextCache.h"

namespace engine {

void CanvasRenderer::Render(Scene& scene, RenderDevice& device) {
  SDL_Renderer* sdl = device.sdl();
  if (!sdl) return;
  bool clipping = false;
  Rect currentClip;
  WalkInterface(scene, [&](const InterfaceElement& e) {
    const auto graphics = e.entity->GetComponents<Graphic>();
    if (graphics.empty() || e.alpha <= 0) return;
    // Widgets changed from code (interactable, canvas groups) show it at once.
    for (Selectable* s : e.entity->GetComponents<Selectable>()) s->RefreshLook();
    if (e.clipped != clipping || (e.clipped && !(e.clip == currentClip))) {
      if (e.clipped) {
        const int x0 = int(std::lround(e.clip.x)), y0 = int(std::lround(e.clip.y));
        const SDL_Rect r{x0, y0, int(std::lround(e.clip.xMax())) - x0,
                         int(std::lround(e.clip.yMax())) - y0};
        SDL_RenderSetClipRect(sdl, &r);
      } else {
        SDL_RenderSetClipRect(sdl, nullptr);
      }
      clipping = e.clipped;
      currentClip = e.clip;
    }
    for (Graphic* g : graphics)
      if (g->enabled()) g->Draw(device, e.layout, e.screen, e.alpha);
  });
  if (clipping) SDL_RenderSetClipRect(sdl, nullptr);
  TextCache::EndFrame();
}

void CanvasRenderer::ReleaseDeviceResources() {
  TextCache::Clear();
}

}  // namespace engine
