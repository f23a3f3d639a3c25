/*
 * Exposes the panel's slot list to field visitors under one name.
 */
#include "inventory/AdditionalSlotsManager.h"

#include "inventory/AdditionalSlot.h"
#include "platform/core/FieldVisitor.h"

void AdditionalSlotsManager::Fields(engine::FieldVisitor& v) {
  v("additionalSlots", additionalSlots);
}
