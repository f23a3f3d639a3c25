/*
 * Works out how a widget's graphic should look from its state. Pointer events, focus changes and
 * disabling each update pressed_ or selected_ and then call RefreshLook, which recomputes the tint
 * and sprite from scratch, so no earlier look has to be undone.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

void Selectable::Fields(FieldVisitor& v) {
  v("interactable", interactable);
  v("targetGraphic", targetGraphic);
  v("normalColor", normalColor);
  v("pressedColor", pressedColor);
  v("selectedColor", selectedColor);
  v("disabledColor", disabledColor);
  v("pressedSprite", pressedSprite);
}

void Selectable::Awake() {
  RefreshLook();
}

void Selectable::OnDisable() {
  pressed_ = false;
  RefreshLook();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(entity());
}

// The first match wins: disabled, pressed, selected, normal. A focused widget held down shows
// pressedColor, and one that is not usable shows disabledColor even while pressed_ is true. That
// is why OnPointerDown can record the press without checking IsInteractable.
void Selectable::RefreshLook() {
  // Made in code, the graphic may be added after the widget.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  Graphic* g = targetGraphic.get();
  if (!g) return;
  const bool usable = IsInteractable();
  const bool down = usable && pressed_;
  g->stateTint = !usable     ? disabledColor
                 : down      ? pressedColor
                 : selected_ ? selectedColor
                             : normalColor;
  if (auto* image = dynamic_cast<Image*>(g)) image->overrideSprite = down ? pressedSprite : nullptr;
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshLook();
}

// Flag and look are updated before the hook runs, so OnSelect and OnDeselect already see the new
// state. Repeating the same state calls neither.
void Selectable::SetSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  RefreshLook();
  if (selected)
    OnSelect();
  else
    OnDeselect();
}

}  // namespace engine
