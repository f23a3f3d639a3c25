#pragma once

namespace engine {

// A picture on the graphics side, made by a RenderDevice (or the text cache)
// and freed by its maker. Outside the render sources only its size is seen.
class Texture {
 public:
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width = 0;
  int height = 0;

 protected:
  Texture() = default;
};

}  // namespace engine
