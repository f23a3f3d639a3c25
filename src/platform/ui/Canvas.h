#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace engine {

struct RectLayout;

// The root of an interface: everything under it is laid out on the screen and
// drawn over the world. Root canvases draw by sortingOrder (higher on top), then
// in the order they were made; a canvas inside another is just part of it.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  void Fields(FieldVisitor& v) override { v("sortingOrder", sortingOrder); }
  void Awake() override;
  void OnDestroy() override;

  // Canvas units to pixels: the scaler's factor, else 1.
  float scaleFactor() const;
  RectLayout RootLayout() const;
  // Topmost canvas above (or on) the entity; null when it is under none.
  static Canvas* RootOf(const Entity* entity);
  bool isRootCanvas() const;

  // The root canvases of a scene, active ones only, bottom to top.
  static std::vector<Canvas*> RootCanvases(Scene& scene);

  // The size of the window's drawing area in pixels (Screen's).
  static Vector2 screenSize();
};

}  // namespace engine
