#pragma once

#include <cstdint>
#include <string>

#include "platform/render/RenderDevice.h"

namespace engine {

// The game's window: landscape, resizable on desktop, full screen on phones.
class WindowRenderDevice : public RenderDevice {
 public:
  WindowRenderDevice(const WindowOptions& options, std::string& error);
  ~WindowRenderDevice() override;

  // Shows the frame, then waits out the rest of the frame time when vsync is
  // off and a target frame rate is set.
  void Present() override;
  void SetVSync(bool on) override;

 protected:
  void QuerySize(int& w, int& h) const override;
  bool ReadScreen(const std::string& path) override;

 private:
  bool ownsVideo_ = false;
  uint64_t lastPresent_ = 0;
};

}  // namespace engine
