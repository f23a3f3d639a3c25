#include "platform/render/OffscreenRenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"

namespace engine {

OffscreenRenderDevice::OffscreenRenderDevice(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    error = "offscreen size must be from 1 x 1 to 16384 x 16384";
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
    return;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer) {
    error = std::string("cannot make the software renderer: ") + SDL_GetError();
    return;
  }
  Init(renderer);
}

OffscreenRenderDevice::~OffscreenRenderDevice() {
  ReleaseTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderDevice::Present() {
  SDL_RenderPresent(renderer_);
  frameOpen_ = false;
}

void OffscreenRenderDevice::QuerySize(int& w, int& h) const {
  w = surface_ ? surface_->w : 0;
  h = surface_ ? surface_->h : 0;
}

bool OffscreenRenderDevice::ReadScreen(const std::string& path) {
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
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
