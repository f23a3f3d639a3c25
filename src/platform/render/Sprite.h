#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace engine {

class Picture;

// A picture (or a part of one) placed in the world. Loading reads only the
// file's header, so templates load with no renderer; the pixels are read when
// something first draws it.
class Sprite {
 public:
  Sprite();
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  std::string name;  // base name of the file: catalogue icons are looked up by it
  std::string file;  // full path of the picture; empty for a picture made in memory
  int width = 0;     // size of the whole picture in pixels
  int height = 0;
  // The part of the picture drawn, in pixels from the top-left corner.
  Rect rect;
  float pixelsPerUnit = 32;
  Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom-left corner

  // Size in world units at scale 1.
  Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Tells textures of different sprites apart, even when one replaces another in memory.
  uint64_t id() const { return id_; }
  // Pixels of a picture made in memory (a downloaded skin); null for files.
  SDL_Surface* pixels() const { return pixels_.get(); }

  // "Sprites/Blocks/grass" -> <root>/Sprites/Blocks/grass.png, with the optional
  // settings file grass.sprite.json beside it ({"pixelsPerUnit", "pivot", "rect"}).
  static std::unique_ptr<Sprite> Load(std::string_view path, std::string& error);
  // Takes ownership of the surface. Null when the surface is.
  static std::unique_ptr<Sprite> FromSurface(std::string name, SDL_Surface* surface,
                                             float pixelsPerUnit = 32);
  // A copy of a picture in memory (a downloaded skin or face); null when it is empty.
  static std::unique_ptr<Sprite> FromPicture(std::string name, const Picture& picture,
                                             float pixelsPerUnit = 32);
  // Width and height from a PNG file's header; false when it is not a PNG.
  static bool ReadPngSize(const std::string& file, int& width, int& height);

 private:
  struct SurfaceFree {
    void operator()(SDL_Surface* s) const;
  };
  uint64_t id_;
  std::unique_ptr<SDL_Surface, SurfaceFree> pixels_;
};

}  // namespace engine
