/*
 * Enters the camera components and the methods that buttons may call into the engine's registries,
 * and adds the "camera" section to the automation dump. It sets nothing else up: the components do
 * their work later, through their own methods.
 */
#include "camera/CameraModule.h"

#include "camera/BackgroundSizer.h"
#include "camera/CameraAutomation.h"
#include "camera/Manager.h"
#include "camera/Rotate.h"
#include "camera/SmoothCamera2D.h"
#include "camera/SnapScript.h"
#include "camera/ZoomCamera.h"
#include "camera/ZoomCheckbox.h"
#include "camera/ZoomScript.h"
#include "platform/app/Automation.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ButtonAction.h"

void RegisterCameraModule() {
  BRUMORA_REGISTER_COMPONENT(BackgroundSizer);
  BRUMORA_REGISTER_COMPONENT(Manager);
  BRUMORA_REGISTER_COMPONENT(Rotate);
  BRUMORA_REGISTER_COMPONENT(SmoothCamera2D);
  BRUMORA_REGISTER_COMPONENT(SnapScript);
  BRUMORA_REGISTER_COMPONENT(ZoomCamera);
  BRUMORA_REGISTER_COMPONENT(ZoomCheckbox);
  BRUMORA_REGISTER_COMPONENT(ZoomScript);

  // Each line pairs a component type with one of its methods. Manager's ZoomIn steps the size by 1
  // and ZoomScript's ZoomIN by 0.5, so the two spellings are not interchangeable.
  BRUMORA_REGISTER_BUTTON_OPERATION(Manager, ZoomIn);
  BRUMORA_REGISTER_BUTTON_OPERATION(Manager, ZoomOut);
  BRUMORA_REGISTER_BUTTON_OPERATION(Manager, Up);
  BRUMORA_REGISTER_BUTTON_OPERATION(Manager, Down);
  BRUMORA_REGISTER_BUTTON_OPERATION(Manager, Right);
  BRUMORA_REGISTER_BUTTON_OPERATION(Manager, Left);
  BRUMORA_REGISTER_BUTTON_OPERATION(ZoomScript, ZoomIN);
  BRUMORA_REGISTER_BUTTON_OPERATION(ZoomScript, ZoomOut);

  engine::Automation::RegisterDumpSection("camera", &CameraAutomation::Dump);
}
