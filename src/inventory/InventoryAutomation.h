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
// The dump's hand, slots, open windows, the side panel and dropped items.
void Dump(const engine::Scene& scene, engine::JsonValue& dump);
// Every chest's place and records; every furnace's place, stacks and clocks.
void DumpChests(const engine::Scene& scene, engine::JsonValue& dump);
void DumpFurnaces(const engine::Scene& scene, engine::JsonValue& dump);

}  // namespace InventoryAutomation
