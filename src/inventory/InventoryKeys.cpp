#include "inventory/InventoryKeys.h"

#include <string>

#include "inventory/InventoryButton.h"
#include "inventory/NewInventoryManager.h"
#include "inventory/SelectedSlot.h"
#include "inventory/SlotDropManager.h"
#include "platform/core/Entity.h"
#include "platform/input/Input.h"

void InventoryKeys::Update() {
  if (engine::Input::GetKeyDown("I")) InventoryButton::Toggle();
  NewInventoryManager* inventory = NewInventoryManager::inventoryManager.get();
  if (!inventory) return;
  for (int key = 1; key <= 9; ++key) {
    if (!engine::Input::GetKeyDown(std::to_string(key))) continue;
    // Counts only slots with a SelectedSlot: if those sit at indexes 2 and 5, key 2 selects index
    // 5. A key beyond the last one selects nothing.
    int barIndex = 0;
    for (const auto& ref : inventory->slots) {
      SlotDropManager* slot = ref.get();
      SelectedSlot* selectable = slot ? slot->GetComponent<SelectedSlot>() : nullptr;
      if (!selectable) continue;
      if (++barIndex == key) {
        selectable->Select();
        break;
      }
    }
  }
}
