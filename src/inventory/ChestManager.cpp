#include "inventory/ChestManager.h"

#include "data/PlayerManager.h"
#include "inventory/ChestGUIManager.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SidePanelBlock.h"
#include "platform/core/Entity.h"
#include "platform/core/EntityTemplate.h"
#include "platform/core/FieldVisitor.h"

void ChestManager::Fields(engine::FieldVisitor& v) {
  v("chestGUIPrefab", chestGUIPrefab);
}

void ChestManager::Start() {
  // A new chest is empty; a loaded one keeps its records, and one read with
  // fewer than the panel shows gets empty ones for the rest.
  if (slots.size() < kSlotCount) slots.resize(kSlotCount);
  player = PlayerManager::player;
  if (NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get())
    additionalContent = inventory->additionalContent;
}

void ChestManager::OnMouseUp() {
  if (!SidePanelBlock::TapOpens(*entity(), player.get())) return;
  engine::Entity* panel = SidePanelBlock::Open(chestGUIPrefab);
  if (auto* gui = panel ? panel->GetComponent<ChestGUIManager>() : nullptr) gui->Show(this);
}

engine::Entity* ChestManager::OpenPanel() const {
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  engine::Entity* panel = inventory ? inventory->SidePanel() : nullptr;
  auto* gui = panel ? panel->GetComponent<ChestGUIManager>() : nullptr;
  return gui && gui->currentChest.get() == this ? panel : nullptr;
}
