#pragma once

#include <cstdint>

#include "inventory/ItemManager.h"
#include "platform/core/Object.h"

class ChestGUIManager;
class ChestManager;

// A chest panel slot's stack: whatever the drop rules do to it is written
// into the chest's record SlotID.
class ChestItemManager : public ItemManager {
 public:
  engine::Ref<ChestGUIManager> chestManager;
  int32_t SlotID = 0;

  // Writes the record, then shows the whole chest again.
  void UpdateSlot() override;
  // Writes only this slot's record.
  void WriteRecord();
  // The chest shown, or null once it is gone.
  ChestManager* chest() const;
};
