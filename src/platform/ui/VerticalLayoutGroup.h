#pragma once

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace engine {

// Stacks the active children from the top, each as wide as the element minus
// the padding and as tall as its own sizeDelta.y, spacing apart; with
// fitContent the element grows to hold them (a scroll view's content). Runs
// every LateUpdate, so children added or hidden during a frame are placed
// before it is drawn; Arrange() does it at once.
class VerticalLayoutGroup : public Component {
 public:
  float spacing = 0;
  float paddingTop = 0, paddingBottom = 0, paddingLeft = 0, paddingRight = 0;
  bool fitContent = true;

  void Fields(FieldVisitor& v) override {
    v("spacing", spacing);
    v("paddingTop", paddingTop);
    v("paddingBottom", paddingBottom);
    v("paddingLeft", paddingLeft);
    v("paddingRight", paddingRight);
    v("fitContent", fitContent);
  }
  void LateUpdate() override { Arrange(); }
  void Arrange();
};

}  // namespace engine
