#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the camera.
namespace CameraAutomation {

// The dump's "camera": where the main camera is and how far it is zoomed.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace CameraAutomation
