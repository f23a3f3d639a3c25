#pragma once

// The SDL side of the render device and its textures. Only the render sources
// include this; every other header and source is free of SDL's render types.

#include <SDL.h>

#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace engine {

struct RenderDevice::Native {
  SDL_Renderer* renderer = nullptr;
  SDL_Window* window = nullptr;    // the window backend's
  SDL_Surface* surface = nullptr;  // the offscreen backend's picture
};

// Every texture is one of these. Its maker destroys the SDL texture before the
// renderer goes (SDL frees what is left with the renderer).
class SdlTexture final : public Texture {
 public:
  // Takes the size from the texture; null stays null.
  static std::unique_ptr<Texture> Wrap(SDL_Texture* texture);
  static SDL_Texture* Of(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture).sdl_;
  }
  // Frees the SDL texture and forgets the texture.
  static void Destroy(std::unique_ptr<Texture>& texture);

 private:
  explicit SdlTexture(SDL_Texture* texture) : sdl_(texture) {}
  SDL_Texture* sdl_;
};

}  // namespace engine
