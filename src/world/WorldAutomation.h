#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the worlds.
namespace WorldAutomation {

// The dump's "worlds": the world list, [{"name", "world_index"}].
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace WorldAutomation
