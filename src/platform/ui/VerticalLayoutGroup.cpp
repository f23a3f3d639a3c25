/*
 * Places children by walking down with a running y, adding spacing only between those it places.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/core/Entity.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
  float y = paddingTop;
  bool any = false;
  for (size_t i = 0; i < entity()->childCount(); ++i) {
    Entity* child = entity()->GetChild(i);
    RectTransform* r = child->GetComponent<RectTransform>();
    if (!r || !child->activeSelf() || child->destroyPending()) continue;
    if (any) y += spacing;
    any = true;
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->sizeDelta.x = -(paddingLeft + paddingRight);
    // Paddings of 20 left and 10 right narrow the child by 30 and shift its centre by 5.
    r->anchoredPosition = {(paddingLeft - paddingRight) / 2, -y};
    y += r->sizeDelta.y;
  }
  // Only an element with equal vertical anchors is resized, since its sizeDelta.y is then its
  // height.
  if (!fitContent) return;
  if (RectTransform* own = GetComponent<RectTransform>();
      own && own->anchorMin.y == own->anchorMax.y)
    own->sizeDelta.y = y + paddingBottom;
}

}  // namespace engine
