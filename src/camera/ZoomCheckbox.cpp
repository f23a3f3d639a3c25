/*
 * Keeps isOn, the Toggle and the zoom camera's isEnabled in agreement. A click comes in through
 * the listener added in Awake and a value from code through IsOn(bool); both end in
 * OnToggleChange, which passes the state to the camera it finds.
 */
#include "camera/ZoomCheckbox.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/ui/Toggle.h"
#include "camera/ZoomCamera.h"

void ZoomCheckbox::Fields(engine::FieldVisitor& v) {
  v("zoomCamera", zoomCamera);
  v("isOn", isOn);
}

void ZoomCheckbox::Awake() {
  if (auto* toggle = GetComponent<engine::Toggle>()) {
    toggle->SetIsOnWithoutNotify(isOn);
    engine::Ref<ZoomCheckbox> self(this);
    toggle->onValueChanged.AddListener([self](bool) {
      if (self) self->OnToggleChange();
    });
  }
}

void ZoomCheckbox::IsOn(bool value) {
  isOn = value;
  // The Toggle must change first, because OnToggleChange reads isOn back from it. Setting it
  // without notice keeps the listener from running as well.
  if (auto* toggle = GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(value);
  OnToggleChange();
}

void ZoomCheckbox::OnToggleChange() {
  if (auto* toggle = GetComponent<engine::Toggle>()) isOn = toggle->isOn();
  if (ZoomCamera* zoom = camera()) zoom->isEnabled = isOn;
}

// The authored camera, else the registered one, else the scene's own: the
// loader may set the checkbox before the zoom camera's first frame.
ZoomCamera* ZoomCheckbox::camera() const {
  if (zoomCamera) return zoomCamera.get();
  // The registered camera may belong to another scene, so it counts only if the scenes match.
  if (ZoomCamera* registered = ZoomCamera::zoomCamera.get())
    if (registered->scene() == scene()) return registered;
  for (const auto& root : scene()->roots())
    if (auto* found = root->GetComponentInChildren<ZoomCamera>(true)) return found;
  return nullptr;
}
