#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Callbacks.h"
#include "platform/ui/Selectable.h"

namespace engine {

class RectTransform;

// A horizontal slider from minValue (left) to maxValue (right). Pressing the
// track jumps there; dragging the handle or the track moves the value. The
// fill and handle follow the value through their anchors.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Callbacks<float> onValueChanged;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

  float value() const { return value_; }
  float normalizedValue() const;
  // Clamped (and rounded for whole numbers); onValueChanged when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

 private:
  float Clean(float value) const;
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);

  float value_ = 0;
  float grabOffset_ = 0;  // pointer minus handle centre, pixels, when the handle was grabbed
};

}  // namespace engine
