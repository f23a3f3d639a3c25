#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the liquids.
namespace LiquidsAutomation {

// The dump's "liquids": every water and lava cell, in the container's order.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace LiquidsAutomation
