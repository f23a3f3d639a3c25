#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class RectTransform;

// A vertical list that scrolls by dragging (or the mouse wheel over it). The
// content moves inside the viewport, which clips it; the content's top never
// goes below the viewport's top nor its bottom above the viewport's bottom.
class ScrollView : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;   // this entity when not set
  float scrollSensitivity = 40;  // canvas units per wheel step

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  // 1: at the top, 0: at the bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // Moves the content by this many canvas units (up is positive), within bounds.
  void ScrollBy(float units);
  // Puts the content back within bounds.
  void Clamp();

 private:
  // How far the content can travel: 0 when it fits the viewport, in canvas units.
  float Range() const;
  // How far the content's top is above the viewport's top, canvas units.
  float Offset() const;

  Vector2 dragStartContent_;
  Vector2 dragStartPointer_;
  bool dragging_ = false;
};

}  // namespace engine
