/*
 * Keeps the counter's active state equal to the checkbox. The toggle's listener, SetOn and the
 * per-frame Update all end in OnToggleChange, which reads the checkbox afresh.
 */
#include "ui/FPSManager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Toggle.h"

void FPSManager::Fields(engine::FieldVisitor& v) {
  v("FPSCounter", FPSCounter);
}

void FPSManager::Awake() {
  engine::Toggle* t = GetComponent<engine::Toggle>();
  if (!t) return;
  engine::Ref<FPSManager> self(this);
  t->onValueChanged.AddListener([self](bool) {
    if (FPSManager* m = self.get()) m->OnToggleChange();
  });
  OnToggleChange();
}

bool FPSManager::isOn() const {
  const engine::Toggle* t = GetComponent<engine::Toggle>();
  // Without a Toggle this is false, so the counter is hidden.
  return t && t->isOn();
}

void FPSManager::SetOn(bool on) {
  if (engine::Toggle* t = GetComponent<engine::Toggle>()) t->SetIsOn(on);
  OnToggleChange();
}

void FPSManager::OnToggleChange() {
  engine::Entity* counter = FPSCounter.get();
  // Compared first, so the per-frame call touches the counter only on a difference.
  if (counter && counter->activeSelf() != isOn()) counter->SetActive(isOn());
}
