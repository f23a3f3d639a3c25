/*
 * Renders into a memory surface through SDL's software renderer and saves that surface as a PNG.
 * The constructor reports failure through its error text and stops early, and CreateOffscreen then
 * turns a device that is not ok into null.
 */
#include "platform/render/OffscreenRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/RenderNative.h"

namespace engine {

OffscreenRenderDevice::OffscreenRenderDevice(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "offscreen size must be from 1 x 1 to 16384 x 16384";
    return;
  }
  // SDL reads this hint when a texture is created, so it is set before any exist; "0" asks for
  // nearest-pixel sampling.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // A reference, so the surface is already owned by the device and gets freed if a later step
  // fails.
  SDL_Surface*& surface = native_->surface;
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
    return;
  }
  native_->renderer = SDL_CreateSoftwareRenderer(surface);
  if (!native_->renderer) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    return;
  }
  Init();
}

OffscreenRenderDevice::~OffscreenRenderDevice() {
  // Textures go before the renderer they belong to, and the surface goes last because the renderer
  // draws into it.
  ReleaseTextures();
  if (native_->renderer) SDL_DestroyRenderer(native_->renderer);
  if (native_->surface) SDL_FreeSurface(native_->surface);
}

void OffscreenRenderDevice::Present() {
  SDL_RenderPresent(native_->renderer);
  frameOpen_ = false;
}

void OffscreenRenderDevice::QuerySize(int& w, int& h) const {
  const SDL_Surface* surface = native_->surface;
  w = surface ? surface->w : 0;
  h = surface ? surface->h : 0;
}

bool OffscreenRenderDevice::ReadScreen(const std::string& path) {
  // SDL may hold draw calls back in a batch; flushing puts them into the surface before it is
  // saved.
  SDL_RenderFlush(native_->renderer);
  if (IMG_SavePNG(native_->surface, path.c_str()) != 0) {
    Log::Error("screenshot ", path, ": ", IMG_GetError());
    return false;
  }
  return true;
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height,
                                                            std::string& error) {
  auto device = std::make_unique<OffscreenRenderDevice>(width, height, error);
  if (!device->ok()) return nullptr;
  return device;
}

}  // namespace engine
