#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the mobs.
namespace MobsAutomation {

// The dump's "mobs": every mob in the mobs container, in its order.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace MobsAutomation
