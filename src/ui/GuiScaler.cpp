/*
 * Ties a slider to the canvas scaler's width-or-height match, in both directions: a moved slider
 * sets the match, and Follow copies the match back each frame.
 */
#include "ui/GuiScaler.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Slider.h"

void GuiScaler::Fields(engine::FieldVisitor& v) {
  v("CanvasGO", CanvasGO);
}

void GuiScaler::Awake() {
  engine::Slider* s = GetComponent<engine::Slider>();
  if (!s) return;
  engine::Ref<GuiScaler> self(this);
  s->onValueChanged.AddListener([self](float) {
    if (GuiScaler* g = self.get()) g->ValuChanged();
  });
}

// Looked up afresh on each call; null when the canvas is gone or has no scaler, and callers then
// do nothing.
engine::CanvasScaler* GuiScaler::scaler() const {
  engine::Entity* canvas = CanvasGO.get();
  return canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
}

void GuiScaler::ValuChanged() {
  engine::Slider* s = GetComponent<engine::Slider>();
  if (engine::CanvasScaler* c = scaler(); c && s) c->matchWidthOrHeight = s->value();
}

void GuiScaler::Follow() {
  engine::Slider* s = GetComponent<engine::Slider>();
  const engine::CanvasScaler* c = scaler();
  // Set without notifying, so that following does not count as a move of the slider.
  if (s && c && s->value() != c->matchWidthOrHeight)
    s->SetValueWithoutNotify(c->matchWidthOrHeight);
}
