#include "camera/ZoomScript.h"

#include "platform/core/FieldVisitor.h"
#include "platform/render/Camera.h"

void ZoomScript::Fields(engine::FieldVisitor& v) {
  v("MaxSize", MaxSize);
  v("MinSize", MinSize);
}

// The bound is checked before the step, so a step may end just past it.
void ZoomScript::ZoomIN() {
  engine::Camera* camera = engine::Camera::main();
  if (camera && camera->orthographicSize > MinSize) camera->orthographicSize -= 0.5f;
}

void ZoomScript::ZoomOut() {
  engine::Camera* camera = engine::Camera::main();
  if (camera && camera->orthographicSize < MaxSize) camera->orthographicSize += 0.5f;
}
