#include "inventory/AdditionalSlotsManager.h"

#include "inventory/AdditionalSlot.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

BRUMORA_COMPONENT(AdditionalSlotsManager)

void AdditionalSlotsManager::Fields(engine::FieldVisitor& v) {
  v("additionalSlots", additionalSlots);
}
