#pragma once

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the coins and the shop.
namespace EconomyAutomation {

// The dump's "coins", and "shop" among "windows" while the shop is open.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace EconomyAutomation
