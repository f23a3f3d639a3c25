/*
 * Works out where elements sit by applying ChildLayout from a root layout down to the element.
 * Results are not cached here, so each query walks the parent chain again and sees current values.
 * Layouts measure y upwards, and the methods that take or return screen points flip it against the
 * screen height. SetScreenPosition runs the position part of ChildLayout backwards.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Canvas.h"

namespace engine {

void RectTransform::Fields(FieldVisitor& v) {
  v("anchorMin", anchorMin);
  v("anchorMax", anchorMax);
  v("pivot", pivot);
  v("anchoredPosition", anchoredPosition);
  v("sizeDelta", sizeDelta);
}

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
// Layout sizes are in pixels; dividing by scale returns local units. A zero scale yields 0 in
// place of a division by zero.
Vector2 LocalSizeOf(const RectLayout& l) {
  return {l.scale.x != 0 ? l.size.x / l.scale.x : 0, l.scale.y != 0 ? l.size.y / l.scale.y : 0};
}
// The pivot also picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5 of
// the parent.
Vector2 AnchorPoint(const RectTransform& r) {
  return {Lerp(r.anchorMin.x, r.anchorMax.x, r.pivot.x),
          Lerp(r.anchorMin.y, r.anchorMax.y, r.pivot.y)};
}

}  // namespace

RectLayout RectTransform::ChildLayout(const RectLayout& parent) const {
  const Vector2 parentSize = LocalSizeOf(parent);
  RectLayout out;
  // With a parent 400 units wide, scale 2, min.x 0, centred anchors and anchoredPosition.x 10, the
  // pivot lands at (200 + 10) * 2 = 420 pixels.
  out.pivot =
      parent.min + Mul(Mul(parentSize, AnchorPoint(*this)) + anchoredPosition, parent.scale);
  const Vector3 s = entity() ? entity()->localScale() : Vector3(1, 1, 1);
  // The entity's own scale enters after the pivot is placed, so scaling does not move the pivot.
  // Taking the absolute value keeps sizes positive for a negative scale.
  out.scale = Mul(parent.scale, {std::abs(s.x), std::abs(s.y)});
  const Vector2 local = Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
  // A negative sizeDelta can outweigh the size from the anchors; the result then stops at 0.
  out.size = {std::max(0.0f, local.x * out.scale.x), std::max(0.0f, local.y * out.scale.y)};
  out.min = out.pivot - Mul(out.size, pivot);
  return out;
}

RectLayout RectTransform::ScreenLayout() {
  const Vector2 screen = Canvas::screenSize();
  RectLayout l;
  l.size = screen;
  l.pivot = screen * 0.5f;
  return l;
}

RectLayout RectTransform::LayoutOf(const Entity* entity) {
  const Canvas* root = Canvas::RootOf(entity);
  // The canvas's own entity takes RootLayout as it is, without applying its RectTransform.
  if (root && root->entity() == entity) return root->RootLayout();
  std::vector<const Entity*> chain;
  for (const Entity* e = entity; e && (!root || e != root->entity()); e = e->parent())
    chain.push_back(e);
  RectLayout layout = root ? root->RootLayout() : ScreenLayout();
  // The chain was gathered from the element upwards, so it is read in reverse: each layout needs
  // its parent's first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (const RectTransform* r = (*it)->GetComponent<RectTransform>())
      layout = r->ChildLayout(layout);
  return layout;
}

RectLayout RectTransform::Layout() const {
  return LayoutOf(entity());
}

Rect ToScreenRect(const RectLayout& l) {
  const float h = Canvas::screenSize().y;
  // The top edge becomes y: on a screen 1080 high, min.y 100 and height 50 give 930.
  return {l.min.x, h - (l.min.y + l.size.y), l.size.x, l.size.y};
}

Rect RectTransform::ScreenRect() const {
  return ToScreenRect(Layout());
}

Vector2 RectTransform::ScreenCenter() const {
  const Rect r = ScreenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

Vector2 RectTransform::ScreenPosition() const {
  const RectLayout l = Layout();
  return {l.pivot.x, Canvas::screenSize().y - l.pivot.y};
}

void RectTransform::SetScreenPosition(Vector2 screen) {
  const Entity* parent = entity() ? entity()->parent() : nullptr;
  const RectLayout p = parent ? LayoutOf(parent) : ScreenLayout();
  const Vector2 want(screen.x, Canvas::screenSize().y - screen.y);
  const Vector2 parentSize = LocalSizeOf(p);
  const Vector2 rel = want - p.min;
  const Vector2 local(p.scale.x != 0 ? rel.x / p.scale.x : 0,
                      p.scale.y != 0 ? rel.y / p.scale.y : 0);
  // Solves ChildLayout's pivot formula for anchoredPosition, so it needs the same parent size and
  // anchor point.
  anchoredPosition = local - Mul(parentSize, AnchorPoint(*this));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  const RectLayout l = Layout();
  const Vector2 p(screen.x - l.pivot.x, (Canvas::screenSize().y - screen.y) - l.pivot.y);
  return {l.scale.x != 0 ? p.x / l.scale.x : 0, l.scale.y != 0 ? p.y / l.scale.y : 0};
}

Vector2 RectTransform::size() const {
  return LocalSizeOf(Layout());
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

}  // namespace engine
