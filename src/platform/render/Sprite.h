#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/image/Picture.h"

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
  std::string file;  // the picture's file among the assets; empty for a picture made in memory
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
  // Pixels of a picture in memory (a downloaded skin); null for files.
  const Picture* pixels() const { return pixels_.get(); }

  // "Sprites/Blocks/grass" -> <root>/Sprites/Blocks/grass.png, with the optional
  // settings file grass.sprite.json beside it ({"pixelsPerUnit", "pivot", "rect"}).
  static std::unique_ptr<Sprite> Load(std::string_view path, std::string& error);
  // The whole picture as a sprite; null when the picture is empty.
  static std::unique_ptr<Sprite> FromPicture(std::string name, Picture picture,
                                             float pixelsPerUnit = 32);
  // Width and height from the first 24 bytes of a PNG file; false when they
  // are not a PNG's.
  static bool ReadPngSize(std::string_view header, int& width, int& height);

 private:
  uint64_t id_;
  std::unique_ptr<const Picture> pixels_;
};

}  // namespace engine
