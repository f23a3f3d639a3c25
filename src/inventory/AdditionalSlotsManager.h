#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AdditionalSlot;

// A side panel of the inventory; additionalSlots lists the slots whose real
// items the inventory takes back when it closes.
class AdditionalSlotsManager : public engine::Component {
 public:
  std::vector<engine::Ref<AdditionalSlot>> additionalSlots;

  void Fields(engine::FieldVisitor& v) override;
};
