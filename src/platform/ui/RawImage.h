#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RenderTexture;
class Sprite;

// A whole texture on the interface: what a camera draws into (the zoom view),
// or a picture. uvPosition/uvSize pick the part shown, 0..1 of the texture.
class RawImage : public Graphic {
 public:
  const RenderTexture* texture = nullptr;
  const Sprite* picture = nullptr;
  Vector2 uvPosition{0, 0};
  Vector2 uvSize{1, 1};

  void Fields(FieldVisitor& v) override;
  void Draw(RenderDevice& device, const RectLayout& layout, const Rect& screen,
            float alpha) override;
};

}  // namespace engine
