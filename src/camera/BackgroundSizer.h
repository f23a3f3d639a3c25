#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class SpriteRenderer;
}

// Stretches the sky picture so it covers the whole view at any zoom and
// screen shape.
class BackgroundSizer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> sr;

  void Fields(engine::FieldVisitor& v) override;
  void LateUpdate() override;
};
