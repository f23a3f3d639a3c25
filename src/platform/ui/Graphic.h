#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class RenderDevice;
struct RectLayout;

// Anything of the interface that draws and can catch pointer hits.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;
  // Set by the widget the graphic belongs to (pressed, disabled looks).
  Color stateTint;

  void Fields(FieldVisitor& v) override;

  // Draws into the rectangle (screen pixels, y down) with the branch's alpha.
  virtual void Draw(RenderDevice& device, const RectLayout& layout, const Rect& screen,
                    float alpha) = 0;

 protected:
  Color DrawColor(float alpha) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * alpha};
  }
};

}  // namespace engine
