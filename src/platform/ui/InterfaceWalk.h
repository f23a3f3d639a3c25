#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class Entity;
class Scene;

// One active interface element as drawn this frame.
struct InterfaceElement {
  Entity* entity = nullptr;
  RectLayout layout;
  Rect screen;      // pixels, y down
  float alpha = 1;  // product of the canvas groups above
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // pixels, y down, when clipped

  // Some of it shows: not clipped away entirely.
  bool visible() const {
    if (!clipped) return true;
    return screen.x < clip.xMax() && clip.x < screen.xMax() && screen.y < clip.yMax() &&
           clip.y < screen.yMax();
  }
};

// Every active element of the scene's root canvases in drawing order (bottom
// first): canvases by sortingOrder, each depth first with later siblings on
// top. Branches clipped away entirely are skipped.
void WalkInterface(Scene& scene, const std::function<void(const InterfaceElement&)>& visit);
void WalkCanvas(Canvas& canvas, const std::function<void(const InterfaceElement&)>& visit);

}  // namespace engine
