#pragma once

#include "platform/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture on the interface. Without a sprite it is a plain rectangle of its
// colour. Sliced keeps the picture's border at a fixed size (panels, buttons);
// filled shows the left fillAmount of it (bars). Authored as "imageType":
// 0 simple, 1 sliced, 2 filled.
class Image : public Graphic {
 public:
  enum class Type { kSimple = 0, kSliced = 1, kFilled = 2 };

  const Sprite* sprite = nullptr;
  Type type = Type::kSimple;
  // Sliced: the border in pixels of the picture, and canvas units per picture pixel.
  float border = 4;
  float borderScale = 3;
  float fillAmount = 1;
  bool preserveAspect = false;
  // Replaces sprite while set (a pressed button's picture).
  const Sprite* overrideSprite = nullptr;

  void Fields(FieldVisitor& v) override;
  void Draw(RenderDevice& device, const RectLayout& layout, const Rect& screen,
            float alpha) override;
};

}  // namespace engine
