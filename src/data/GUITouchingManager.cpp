/*
 * Casts the current pointer position through the event system of this component's scene and
 * reports whether anything was hit.
 */
#include "data/GUITouchingManager.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

void GUITouchingManager::Awake() {
  if (!touchManager) touchManager = this;
}

bool GUITouchingManager::IsPointerOverUIObject() const {
  engine::Scene* s = scene();
  // The event system is reached through the scene, so without one the answer is no.
  if (!s) return false;
  return !engine::EventSystem::Of(*s).RaycastAll(engine::Input::mousePosition()).empty();
}
