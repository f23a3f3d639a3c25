/*
 * Decides whether a tap reaches a block, and puts that block's panel beside the inventory. The
 * functions keep no state of their own; Open works through the registered NewInventoryManager and
 * does nothing without it.
 */
#include "inventory/SidePanelBlock.h"

#include "data/GUITouchingManager.h"
#include "inventory/NewInventoryManager.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"

namespace SidePanelBlock {

bool TapOpens(const engine::Entity& block, const engine::Entity* player) {
  if (GUITouchingManager* gui = GUITouchingManager::touchManager.get())
    if (gui->IsPointerOverUIObject()) return false;
  if (!player) return false;
  // The limit is inclusive: a distance of exactly 2 still opens the panel.
  return engine::Vector3::Distance(block.position(), player->position()) <= kReach;
}

engine::Entity* Open(const engine::EntityTemplate* panelTemplate) {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (!inventory || !panelTemplate) return nullptr;
  engine::Entity* panel = inventory->PlaceSidePanel(*panelTemplate);
  if (panel) inventory->switchInventory(true);
  return panel;
}

}  // namespace SidePanelBlock
