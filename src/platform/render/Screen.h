#pragma once

namespace engine {

// Size of the window's drawing area in pixels, kept current by the render
// device. Cameras without a target texture convert points with it.
struct Screen {
  static inline int width = 1280;
  static inline int height = 720;

  static void SetSize(int w, int h) {
    if (w > 0) width = w;
    if (h > 0) height = h;
  }
};

}  // namespace engine
