/*
 * Flips a flag on each click while interactable and enables or disables the check graphic to
 * match. Awake applies the loaded flag silently; SetIsOn notifies, after the graphic has changed.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/Graphic.h"

namespace engine {

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("isOn", isOn_);
  v("graphic", graphic);
}

void Toggle::Awake() {
  Selectable::Awake();
  SetIsOnWithoutNotify(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (Graphic* g = graphic.get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

}  // namespace engine
