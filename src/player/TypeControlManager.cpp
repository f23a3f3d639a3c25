/*
 * Turns the drop-down's value into a layout of the touch controls. A change by the user arrives
 * through the listener and ControlChange, a value set by code through ControlChangeStart, and both
 * end in Apply, which shows arrows or joystick and has the jump button placed to match.
 */
#include "player/TypeControlManager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"

void TypeControlManager::Fields(engine::FieldVisitor& v) {
  v("JoystickLeft", JoystickLeft);
  v("JoystickRight", JoystickRight);
  v("ArrowLeft", ArrowLeft);
  v("ArrowRight", ArrowRight);
  v("Joystick", Joystick);
  v("JumpButton", JumpButton);
}

void TypeControlManager::Awake() {
  if (engine::Dropdown* d = dropdown()) {
    engine::Ref<TypeControlManager> self(this);
    // The listener holds a Ref and checks it on each call, so it does nothing once this component
    // is gone.
    d->onValueChanged.AddListener([self](int) {
      if (TypeControlManager* m = self.get()) m->ControlChange();
    });
  }
}

engine::Dropdown* TypeControlManager::dropdown() const {
  return GetComponent<engine::Dropdown>();
}

void TypeControlManager::ControlChange() {
  if (engine::Dropdown* d = dropdown()) Apply(d->value());
}

void TypeControlManager::ControlChangeStart(int ValueSelected) {
  Apply(ValueSelected);
  // The layout is already applied, so it holds even without a drop-down; should SetValue notify
  // the listener, Apply just sets the same layout again.
  if (engine::Dropdown* d = dropdown()) d->SetValue(ValueSelected);
}

void TypeControlManager::PlaceJumpButton(bool mirrored) {
  engine::Entity* button = JumpButton.get();
  auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Taken once, before the first write. Both placements are computed from it, so choosing 2 twice
  // does not flip the button back.
  if (!jumpHome_)
    jumpHome_ = Placement{rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition};
  const Placement& home = *jumpHome_;
  if (!mirrored) {
    rect->SetAnchors(home.anchorMin, home.anchorMax);
    rect->pivot = home.pivot;
    rect->anchoredPosition = home.anchoredPosition;
    return;
  }
  // The same place seen in a mirror: as far from the other side of the screen.
  rect->SetAnchors({1 - home.anchorMax.x, home.anchorMin.y},
                   {1 - home.anchorMin.x, home.anchorMax.y});
  // A pivot x of 1 with an offset of -40 becomes 0 with 40: the same gap, measured from the
  // opposite side.
  rect->pivot = {1 - home.pivot.x, home.pivot.y};
  rect->anchoredPosition = {-home.anchoredPosition.x, home.anchoredPosition.y};
}

void TypeControlManager::Apply(int value) {
  if (value < 0 || value > 2) return;
  PlaceJumpButton(value == 2);
  const bool arrows = value == 0;
  if (engine::Entity* e = ArrowLeft.get()) e->SetActive(arrows);
  if (engine::Entity* e = ArrowRight.get()) e->SetActive(arrows);
  engine::Entity* stick = Joystick.get();
  if (!stick) return;
  stick->SetActive(!arrows);
  if (arrows) return;
  if (auto* rect = stick->GetComponent<engine::RectTransform>()) {
    const engine::Vector2 corner = value == 1 ? engine::Vector2{0, 0} : engine::Vector2{1, 0};
    const engine::Vector3 at = value == 1 ? JoystickLeft : JoystickRight;
    rect->SetAnchors(corner, corner);
    rect->anchoredPosition = {at.x, at.y};
  }
}
