#pragma once

namespace engine {
class Entity;
class EntityTemplate;
}  // namespace engine

// The blocks whose tap opens a panel beside the inventory: the crafting
// table, the chest and the furnace.
namespace SidePanelBlock {

inline constexpr float kReach = 2;

// A released tap on the block opens its panel: the pointer is not over the
// interface and the player stands within reach.
bool TapOpens(const engine::Entity& block, const engine::Entity* player);
// Places the block's panel in place of any other and opens the inventory
// beside it; the panel, or null when there is none to place.
engine::Entity* Open(const engine::EntityTemplate* panelTemplate);

}  // namespace SidePanelBlock
