#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the notices.
namespace UiAutomation {

// The dump's "notices": every notice text shown or queued since the start, in order.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace UiAutomation
