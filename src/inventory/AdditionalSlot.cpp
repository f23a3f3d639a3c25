#include "inventory/AdditionalSlot.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

BRUMORA_COMPONENT(AdditionalSlot)

void AdditionalSlot::Fields(engine::FieldVisitor& v) {
  v("isRealItem", isRealItem);
}
