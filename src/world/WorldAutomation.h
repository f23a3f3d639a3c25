#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the worlds.
namespace WorldAutomation {

// The dump's "worlds": the world list, [{"name", "world_index"}].
void Dump(const engine::Scene& scene, engine::JsonValue& dump);
// The dump's "settings" (what the saver would write now) and the settings and
// skin windows among "windows".
void DumpSettings(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace WorldAutomation
