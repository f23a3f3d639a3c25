#pragma once

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace engine {

// Scales a canvas with the screen: canvas units match the reference resolution
// by the screen's width (match 0), its height (match 1), or a blend between.
class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;

  void Fields(FieldVisitor& v) override {
    v("referenceResolution", referenceResolution);
    v("matchWidthOrHeight", matchWidthOrHeight);
  }

  float ScaleFactor(Vector2 screen) const;
};

}  // namespace engine
