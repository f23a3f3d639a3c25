#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// Where an interface element sits on screen. Computed from the root canvas
// down: min is the bottom-left corner in screen pixels measured upwards from
// the bottom of the screen, size in pixels, scale the pixels per local unit.
struct RectLayout {
  Vector2 min;
  Vector2 size;
  Vector2 scale{1, 1};
  Vector2 pivot;  // screen pixels, y up
};

// The rectangle of an interface element inside its parent's. Local units are
// canvas units with y up: anchors (0, 0) are the parent's bottom-left corner,
// anchoredPosition is the pivot's offset from the anchor point, sizeDelta
// adds to the size the anchors give. The entity's scale scales around the
// pivot; its position is not used under a canvas, place elements through here.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  void Fields(FieldVisitor& v) override;

  // Layout of this element given its parent's.
  RectLayout ChildLayout(const RectLayout& parent) const;
  // The full chain from the root canvas (or the whole screen without one).
  RectLayout Layout() const;
  static RectLayout LayoutOf(const Entity* entity);
  static RectLayout ScreenLayout();

  // Screen rectangle in pixels, y down (SDL's): what is drawn and hit.
  Rect ScreenRect() const;
  Vector2 ScreenCenter() const;
  // The pivot on screen, y down; setting it moves anchoredPosition.
  Vector2 ScreenPosition() const;
  void SetScreenPosition(Vector2 screen);
  // A screen point (y down) in local units relative to the pivot, y up.
  Vector2 ScreenToLocal(Vector2 screen) const;
  // Own size in local units; the rectangle relative to the pivot.
  Vector2 size() const;
  Rect rect() const;

  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Fill the parent exactly.
  void Stretch();
};

// Screen y (down) <-> layout y (up).
Rect ToScreenRect(const RectLayout& layout);

}  // namespace engine
