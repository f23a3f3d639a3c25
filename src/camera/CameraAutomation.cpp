/*
 * Reports the main camera's position and zoom as a "camera" object in a JSON dump, using the first
 * active camera tagged MainCamera.
 */
#include "camera/CameraAutomation.h"

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRegistry.h"

void CameraAutomation::Dump(const engine::Scene& scene, engine::JsonValue& dump) {
  // Without a registry or a matching camera the dump is left unchanged, so its reader must allow
  // for a missing key.
  auto* registry = scene.FindService<engine::RenderRegistry>();
  if (!registry) return;
  for (engine::Camera* camera : registry->cameras()) {
    if (!camera->isActiveAndEnabled() || !camera->entity()->CompareTag("MainCamera")) continue;
    const engine::Vector3 p = camera->entity()->position();
    engine::JsonValue out = engine::JsonValue::MakeObject();
    out.Set("x", engine::JsonValue(p.x));
    out.Set("y", engine::JsonValue(p.y));
    out.Set("size", engine::JsonValue(camera->orthographicSize));
    dump.Set("camera", std::move(out));
    return;
  }
}
