#pragma once

struct SDL_Texture;

namespace engine {

// A picture on the graphics side, owned by the RenderDevice that made it.
struct Texture {
  SDL_Texture* sdl = nullptr;
  int width = 0;
  int height = 0;
};

}  // namespace engine
