#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class Sprite;

// A look shared by everything drawn with it: a tint, a brightness, whether the
// scene's light reaches it, an optional flash (the block being broken), and an
// optional main picture that replaces the sprite's own (the player's skin).
class Material {
 public:
  std::string name;
  Color tint;
  float brightness = 1;
  bool lit = true;
  float flash = 0;      // how much darker at the dark end of a flash, 0..1
  float flashRate = 0;  // flashes per second

  const Sprite* mainTexture() const { return mainTexture_; }
  // Materials are shared, so this changes the picture of every renderer using it.
  void SetMainTexture(const Sprite* sprite) const { mainTexture_ = sprite; }

  // The colour something tinted `color` is drawn in at game time `time`.
  Color Apply(Color color, double time) const;

  // "other/NormalBlock" -> <root>/other/NormalBlock.json.
  static std::unique_ptr<Material> Load(std::string_view path, std::string& error);

 private:
  mutable const Sprite* mainTexture_ = nullptr;
};

}  // namespace engine
