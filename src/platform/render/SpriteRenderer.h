#pragma once

#include "platform/render/Renderer.h"

namespace engine {

class Sprite;

// Draws a sprite at its entity: tinted, flipped, turned and scaled with it.
// Change the picture through SetSprite so the world index sees a new size.
class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  bool flipX = false;
  bool flipY = false;

  void SetSprite(const Sprite* s);
  void SetFlip(bool x, bool y) {
    flipX = x;
    flipY = y;
  }

  void Fields(FieldVisitor& v) override;
  void Draw(const RenderView& view) override;

 protected:
  Rect ComputeBounds() const override;
};

}  // namespace engine
