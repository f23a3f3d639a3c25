/*
 * Opens an SDL window with a renderer and paces the frames shown in it; drawing itself is left to
 * the RenderDevice base. The constructor starts video if needed, then makes the window, then its
 * renderer, and calls Init only when all of that worked. On failure it fills the error and returns
 * early, and OpenWindow turns such a device into null. The destructor undoes the steps in reverse
 * and copes with a device that was only partly built.
 */
#include "platform/render/WindowRenderDevice.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/RenderNative.h"

namespace engine {

WindowRenderDevice::WindowRenderDevice(const WindowOptions& options, std::string& error) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot start video: ") + SDL_GetError();
      return;
    }
    ownsVideo_ = true;
  }
  // Scales by nearest pixel, which keeps pixel art sharp. SDL reads the hint when a texture is
  // created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  bool fullscreen = options.fullscreen;
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  fullscreen = true;
#endif
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const int w = options.width > 0 ? options.width : 1280;
  const int h = options.height > 0 ? options.height : 720;
  // References into native_, so whatever was created is already stored there for the destructor
  // when a later step fails.
  SDL_Window*& window = native_->window;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            w, h, flags);
  if (!window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return;
  }
  SDL_Renderer*& renderer = native_->renderer;
  renderer = SDL_CreateRenderer(
      window, -1, SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  // Falls back to drawing on the processor when no renderer with the wanted flags can be had.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
    return;
  }
  vsync_ = options.vsync;
  targetFrameRate_ = options.targetFrameRate < 0 ? 0 : options.targetFrameRate;
  Init();
}

WindowRenderDevice::~WindowRenderDevice() {
  // Textures go before their renderer, and the renderer before its window.
  ReleaseTextures();
  if (native_->renderer) SDL_DestroyRenderer(native_->renderer);
  if (native_->window) SDL_DestroyWindow(native_->window);
  // Video that was already running belongs to someone else and is left on.
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderDevice::Present() {
  SDL_RenderPresent(native_->renderer);
  frameOpen_ = false;
  const uint64_t freq = SDL_GetPerformanceFrequency();
  if (!vsync_ && targetFrameRate_ > 0 && lastPresent_ != 0) {
    const uint64_t frame = freq / uint64_t(targetFrameRate_);
    const uint64_t spent = SDL_GetPerformanceCounter() - lastPresent_;
    // With 10,000,000 ticks a second and a target of 60, a frame is 166,666 ticks; after 100,000
    // spent, the wait is 6 ms, rounded down. The test comes first because the unsigned difference
    // would wrap round.
    if (spent < frame) SDL_Delay(Uint32((frame - spent) * 1000 / freq));
  }
  // Taken after the wait, so the next frame is measured from the end of this one.
  lastPresent_ = SDL_GetPerformanceCounter();
}

void WindowRenderDevice::SetVSync(bool on) {
  if (SDL_RenderSetVSync(native_->renderer, on ? 1 : 0) != 0)
    Log::Warning("cannot switch vertical sync ", on ? "on" : "off", ": ", SDL_GetError());
  vsync_ = on;
}

void WindowRenderDevice::QuerySize(int& w, int& h) const {
  w = h = 0;
  // Asks for the renderer's size in pixels, which can differ from the window's size on
  // high-density screens.
  if (native_->renderer) SDL_GetRendererOutputSize(native_->renderer, &w, &h);
}

bool WindowRenderDevice::ReadScreen(const std::string& path) {
  // Once presented, the window's back buffer holds nothing we may read.
  if (!frameOpen_) {
    Log::Error("screenshot ", path, ": no frame is being drawn (take it before Present)");
    return false;
  }
  return RenderDevice::ReadScreen(path);
}

std::unique_ptr<RenderDevice> RenderDevice::OpenWindow(const WindowOptions& options,
                                                       std::string& error) {
  auto device = std::make_unique<WindowRenderDevice>(options, error);
  // A constructor cannot return failure, so it is checked here; returning null destroys the device
  // and closes what it had opened.
  if (!device->ok()) return nullptr;
  return device;
}

}  // namespace engine
