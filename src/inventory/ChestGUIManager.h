#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ChestItemManager;
class ChestManager;

// The chest panel: one slot per record of the chest it shows; every change
// in a slot is written straight back into the chest.
class ChestGUIManager : public engine::Component {
 public:
  engine::Ref<ChestManager> currentChest;
  std::vector<engine::Ref<ChestItemManager>> slots;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  // Shows this chest at once, so no drop reaches the panel before its records do.
  void Show(ChestManager* chest);
  void UpdateChestConent();
};
