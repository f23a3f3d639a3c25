/*
 * Visits active elements depth first, working out layout, screen rectangle, opacity, hit blocking
 * and clip on the way down. Walk takes its element by value, so what a branch changes reaches its
 * descendants but not its siblings. A parent is visited before its children, and so lies beneath
 * them.
 */
#include "platform/ui/InterfaceWalk.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(Entity* e, InterfaceElement element, bool isRoot,
          const std::function<void(const InterfaceElement&)>& visit) {
  if (!e->activeSelf()) return;
  element.entity = e;
  // The root already has its layout from RootLayout; an entity without a RectTransform keeps its
  // parent's.
  if (!isRoot)
    if (const RectTransform* r = e->GetComponent<RectTransform>())
      element.layout = r->ChildLayout(element.layout);
  element.screen = ToScreenRect(element.layout);
  for (const CanvasGroup* g : e->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Groups multiply, so 0.5 inside 0.5 shows at 0.25. Once blocksRaycasts is false, no group
    // further down can turn it back on.
    element.alpha *= Clamp(g->alpha, 0, 1);
    element.blocksRaycasts = element.blocksRaycasts && g->blocksRaycasts;
  }
  visit(element);
  if (e->childCount() == 0) return;
  // Applied after the visit, so a mask clips its descendants but not its own element.
  if (const RectMask2D* mask = e->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    element.clip = element.clipped ? Intersect(element.clip, element.screen) : element.screen;
    element.clipped = true;
    if (element.clip.width <= 0 || element.clip.height <= 0) return;
  }
  for (size_t i = 0; i < e->childCount(); ++i) Walk(e->GetChild(i), element, false, visit);
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<void(const InterfaceElement&)>& visit) {
  if (!canvas.isActiveAndEnabled()) return;
  InterfaceElement root;
  root.layout = canvas.RootLayout();
  Walk(canvas.entity(), root, true, visit);
}

void WalkInterface(Scene& scene, const std::function<void(const InterfaceElement&)>& visit) {
  for (Canvas* canvas : Canvas::RootCanvases(scene)) WalkCanvas(*canvas, visit);
}

}  // namespace engine
