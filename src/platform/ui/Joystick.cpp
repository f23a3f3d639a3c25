/*
 * Turns press and drag into a direction no longer than 1 and moves the handle to match. Down and
 * drag both go through Follow; pointer up and disabling both go through Release, so a stick
 * switched off while held does not keep its last input.
 */
#include "platform/ui/Joystick.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Joystick::Fields(FieldVisitor& v) {
  v("handle", handle);
  v("handleRange", handleRange);
  v("deadZone", deadZone);
}

float Joystick::Radius() const {
  const RectTransform* base = GetComponent<RectTransform>();
  return base ? base->size().x * 0.5f * handleRange : 0;
}

void Joystick::Follow(Vector2 screen) {
  const RectTransform* base = GetComponent<RectTransform>();
  const float radius = Radius();
  if (!base || radius <= 0) return;
  // From the base's centre, in its own units.
  const Vector2 centre((0.5f - base->pivot.x) * base->size().x,
                       (0.5f - base->pivot.y) * base->size().y);
  // With radius 50, a touch 30 right of the centre and 40 above it gives (0.6, 0.8). Beyond the
  // radius only the direction counts.
  Vector2 offset = (base->ScreenToLocal(screen) - centre) / radius;
  const float length = offset.Magnitude();
  if (length > 1) offset = offset / length;
  // Only the input is zeroed in the dead zone; the handle below still follows the finger.
  input_ = length < deadZone ? Vector2() : offset;
  if (RectTransform* h = handle.get()) h->anchoredPosition = offset * radius;
}

void Joystick::Release() {
  input_ = {};
  if (RectTransform* h = handle.get()) h->anchoredPosition = {};
}

void Joystick::OnPointerDown(PointerEventData& data) {
  Follow(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
  Follow(data.position);
}

void Joystick::OnPointerUp(PointerEventData&) {
  Release();
}

void Joystick::OnDisable() {
  Release();
}

Vector2 Joystick::StickOffset() const {
  const RectTransform* h = handle.get();
  return h ? h->anchoredPosition : Vector2();
}

}  // namespace engine
