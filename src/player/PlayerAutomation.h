#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the player.
namespace PlayerAutomation {

// The dump's "player": position, health, food, death and sleep.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace PlayerAutomation
