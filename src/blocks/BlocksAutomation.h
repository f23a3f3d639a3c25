#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the blocks.
namespace BlocksAutomation {

// The dump's "blocks": how many of each block stand in the world.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace BlocksAutomation
