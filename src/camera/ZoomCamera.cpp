#include "camera/ZoomCamera.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void ZoomCamera::Fields(engine::FieldVisitor& v) {
  v("zoomCameraTexture", zoomCameraTexture);
  v("isEnabled", isEnabled);
  v("state", state);
}

void ZoomCamera::Start() {
  state = false;
  // The picture starts hidden with the view, whatever the layout left it as.
  Show(false);
  if (!zoomCamera) zoomCamera = this;
}

// The camera draws the world a second time: only while its picture is shown.
void ZoomCamera::Show(bool shown) {
  if (zoomCameraTexture) zoomCameraTexture->SetActive(shown);
  if (auto* camera = GetComponent<engine::Camera>()) camera->SetEnabled(shown);
}

void ZoomCamera::LateUpdate() {
  if (!isEnabled || !state) return;
  engine::Camera* main = engine::Camera::main();
  if (!main) return;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  engine::Vector3 spot = main->ScreenToWorldPoint({pointer.x, pointer.y, 10});
  spot.z = -10;
  entity()->SetPosition(spot);
}

void ZoomCamera::SwitchON() {
  if (!isEnabled) return;
  state = true;
  Show(true);
}

// Hiding is allowed even with the setting off: a view shown before the player
// turned the setting off must still go away when the break ends.
void ZoomCamera::SwitchOFF() {
  state = false;
  Show(false);
}
