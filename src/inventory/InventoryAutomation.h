#pragma once

#include <string>
#include <vector>

#include "platform/core/JsonValue.h"

namespace engine {
class Scene;
}

// Scripted play of the inventory.
namespace InventoryAutomation {

// give ITEM AMOUNT: addItemToInventory of the catalogue item; "" or the problem.
std::string Give(const std::vector<std::string>& args);
// The dump's hand, slots, open windows and dropped items.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace InventoryAutomation
