#pragma once

#include <string>

#include "platform/render/RenderDevice.h"

namespace engine {

// Draws into a surface with SDL's software renderer: headless runs, tests,
// screenshots with no display.
class OffscreenRenderDevice : public RenderDevice {
 public:
  OffscreenRenderDevice(int width, int height, std::string& error);
  ~OffscreenRenderDevice() override;

  void Present() override;

 protected:
  void QuerySize(int& w, int& h) const override;
  bool ReadScreen(const std::string& path) override;
};

}  // namespace engine
