#pragma once

#include <string>

#include "platform/render/RenderDevice.h"

struct SDL_Surface;

namespace engine {

// Draws into a surface with SDL's software renderer: headless runs, tests,
// screenshots with no display.
class OffscreenRenderDevice : public RenderDevice {
 public:
  OffscreenRenderDevice(int width, int height, std::string& error);
  ~OffscreenRenderDevice() override;

  bool ok() const { return renderer_ != nullptr; }
  void Present() override;
  // The picture drawn so far (ARGB8888), for tests.
  SDL_Surface* surface() const { return surface_; }

 protected:
  void QuerySize(int& w, int& h) const override;
  bool ReadScreen(const std::string& path) override;

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
