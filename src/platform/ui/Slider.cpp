/*
 * Turns pointer positions into a value and the value into anchors. A press or drag goes through
 * SetFromPointer to SetValue, which cleans the number, moves the fill and handle and then notifies
 * listeners; SetValueWithoutNotify does the same silently.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("minValue", minValue);
  v("maxValue", maxValue);
  v("wholeNumbers", wholeNumbers);
  v("value", value_);
  v("fillRect", fillRect);
  v("handleRect", handleRect);
}

void Slider::Awake() {
  Selectable::Awake();
  SetValueWithoutNotify(value_);
}

// Accepts minValue and maxValue in either order; NaN or infinity becomes the lower bound. With
// bounds 0 and 10 and wholeNumbers on, 7.6 gives 8 and 12 gives 10.
float Slider::Clean(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero, so they count as 0.
  return maxValue == minValue ? 0 : Clamp((value_ - minValue) / (maxValue - minValue), 0, 1);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  // The cleaned value is compared, so dragging a whole-number slider from 3.2 to 3.4 stays at 3
  // and calls nobody.
  const float clean = Clean(v);
  if (clean == value_) return;
  SetValueWithoutNotify(clean);
  onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {n, 1};
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {n, 0};
    handle->anchorMax = {n, 1};
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The handle travels across its parent (the handle area); without one, across the slider.
  const RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get(); h && h->entity()->parent())
    area = h->entity()->parent()->GetComponent<RectTransform>();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  const Rect r = area->ScreenRect();
  if (r.width <= 0) return;
  // With the area at x 100 and 200 wide, a pointer at 160 and a grab offset of 10 give (160 - 10 -
  // 100) / 200 = 0.25, which is 2 on a slider from 0 to 8.
  const float n = Clamp((screen.x - grabOffset_ - r.x) / r.width, 0, 1);
  SetValue(minValue + n * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  // Cleared on each usable press, or a press on the track would reuse the offset of an earlier
  // handle grab.
  grabOffset_ = 0;
  // Grabbing the handle keeps it under the finger instead of jumping to it.
  if (RectTransform* h = handleRect.get()) {
    const Rect r = h->ScreenRect();
    if (r.Contains(data.position)) grabOffset_ = data.position.x - (r.x + r.width / 2);
  }
  SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine
