#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class RectTransform;

// An on-screen stick: press and drag inside the base and the handle follows
// the finger up to handleRange times the base's half width from the centre;
// let go and it returns to rest. The handle's anchoredPosition is the stick's
// offset from rest in canvas units (x right, y up).
class Joystick : public Component {
 public:
  Ref<RectTransform> handle;
  float handleRange = 1;
  float deadZone = 0;  // 0..1 of the range that reads as no input

  void Fields(FieldVisitor& v) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnDisable() override;

  // -1..1 each.
  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vector2 Direction() const { return input_; }
  // The handle's offset from rest in canvas units.
  Vector2 StickOffset() const;

 private:
  void Follow(Vector2 screen);
  void Release();
  float Radius() const;

  Vector2 input_;
};

}  // namespace engine
