/*
 * Scrolls content vertically inside a masked viewport by changing the y of its anchoredPosition.
 * Offset tells how far the content's top edge is above the viewport's, Range how far it may go,
 * and Clamp brings it back between the two. Wheel, drag and SetVerticalNormalizedPosition all end
 * in Clamp, and LateUpdate repeats it for changes of layout made elsewhere.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

// Pixels per canvas unit of the content's anchoredPosition.
float UnitScale(const RectTransform& content) {
  const Entity* parent = content.entity()->parent();
  // The parent's scale is used because ChildLayout multiplies anchoredPosition by it, not by the
  // content's own.
  const float s = parent ? RectTransform::LayoutOf(parent).scale.y : 1;
  // Callers divide by this, so it must not be 0.
  return s > 0 ? s : 1;
}

}  // namespace

void ScrollView::Fields(FieldVisitor& v) {
  v("content", content);
  v("viewport", viewport);
  v("scrollSensitivity", scrollSensitivity);
}

void ScrollView::Awake() {
  if (!viewport) viewport = GetComponent<RectTransform>();
  if (RectTransform* view = viewport.get(); view && !view->GetComponent<RectMask2D>())
    view->entity()->AddComponent<RectMask2D>();
}

float ScrollView::Range() const {
  const RectTransform* c = content.get();
  const RectTransform* v = viewport.get();
  if (!c || !v) return 0;
  // Content 900 pixels high in a viewport of 500 at scale 2 can move 200 units; content that fits
  // gives 0.
  return std::max(0.0f, c->Layout().size.y - v->Layout().size.y) / UnitScale(*c);
}

float ScrollView::Offset() const {
  const RectTransform* c = content.get();
  const RectTransform* v = viewport.get();
  if (!c || !v) return 0;
  const RectLayout cl = c->Layout(), vl = v->Layout();
  // Layout y points up, so a positive offset means the content has moved up and shows its lower
  // part.
  return ((cl.min.y + cl.size.y) - (vl.min.y + vl.size.y)) / UnitScale(*c);
}

void ScrollView::Clamp() {
  RectTransform* c = content.get();
  if (!c) return;
  const float offset = Offset();
  const float clamped = std::clamp(offset, 0.0f, Range());
  // Shifted by the difference, since the anchoredPosition that means offset 0 depends on anchors
  // and pivot.
  if (clamped != offset) c->anchoredPosition.y += clamped - offset;
}

void ScrollView::ScrollBy(float units) {
  if (RectTransform* c = content.get()) {
    c->anchoredPosition.y += units;
    Clamp();
  }
}

float ScrollView::verticalNormalizedPosition() const {
  const float range = Range();
  // 1 is the top and 0 the bottom: offset 50 of range 200 reads 0.75. Content that fits reads 1.
  return range <= 0 ? 1 : 1 - std::clamp(Offset() / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // ScrollBy takes a change, so the present offset is subtracted from the target.
  ScrollBy((1 - std::clamp(position, 0.0f, 1.0f)) * Range() - Offset());
}

void ScrollView::Update() {
  const float wheel = Input::mouseScrollDelta();
  const RectTransform* v = viewport.get();
  if (wheel == 0 || !v || !v->ScreenRect().Contains(Input::mousePosition())) return;
  // The wheel turned away from the player shows what is above.
  ScrollBy(-wheel * scrollSensitivity);
}

void ScrollView::LateUpdate() {
  Clamp();
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
  if (RectTransform* c = content.get()) {
    dragStartContent_ = c->anchoredPosition;
    dragStartPointer_ = data.pressPosition;  // the finger's travel before the drag began counts
    dragging_ = true;
  }
}

void ScrollView::OnDrag(PointerEventData& data) {
  RectTransform* c = content.get();
  // The position is computed from the start of the drag, not added up per event, so a finger that
  // overshoots a limit must come back before the content moves again.
  if (!c || !dragging_) return;
  // Screen y grows downwards, canvas y upwards: the content follows the finger.
  c->anchoredPosition.y =
      dragStartContent_.y - (data.position.y - dragStartPointer_.y) / UnitScale(*c);
  Clamp();
}

void ScrollView::OnEndDrag(PointerEventData&) {
  dragging_ = false;
}

}  // namespace engine
