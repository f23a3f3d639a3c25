#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class CanvasScaler;
class Slider;
}  // namespace engine

// The interface-scale slider: 0 fits the interface to the screen's width, 1
// to its height. It always shows the canvas scaler's live value.
class GuiScaler : public engine::Component {
 public:
  engine::Ref<engine::Entity> CanvasGO;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override { Follow(); }
  void Update() override { Follow(); }

  void ValuChanged();

 private:
  void Follow();
  engine::CanvasScaler* scaler() const;
};
