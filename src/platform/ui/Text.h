#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

// A label: any Unicode text in the game's font, tinted by its colour, placed in
// its rectangle by alignment, wrapped at the rectangle's width when wrap is on.
class Text : public Graphic {
 public:
  enum class Anchor {
    kUpperLeft = 0,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight
  };

  std::string text;
  int fontSize = 24;  // canvas units
  Anchor alignment = Anchor::kUpperLeft;
  bool wrap = true;

  void Fields(FieldVisitor& v) override;
  void Draw(RenderDevice& device, const RectLayout& layout, const Rect& screen,
            float alpha) override;
};

}  // namespace engine
