/*
 * Turns a released tap on the block into an open panel: SidePanelBlock checks the interface and
 * the reach, then places AdvCrafting. The player is looked up once, in Start; without one, taps
 * are refused.
 */
#include "inventory/OpenAdvancedCrafting.h"

#include "data/PlayerManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SidePanelBlock.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"

void OpenAdvancedCrafting::Fields(engine::FieldVisitor& v) {
  v("AdvCrafting", AdvCrafting);
}

void OpenAdvancedCrafting::Start() {
  if (NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get())
    additionalContentGO = inventory->additionalContent;
  Player = PlayerManager::player;
}

void OpenAdvancedCrafting::OnMouseUp() {
  if (!SidePanelBlock::TapOpens(*entity(), Player.get())) return;
  SidePanelBlock::Open(AdvCrafting);
}
