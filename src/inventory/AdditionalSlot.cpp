#include "inventory/AdditionalSlot.h"

#include "platform/core/FieldVisitor.h"

void AdditionalSlot::Fields(engine::FieldVisitor& v) {
  v("isRealItem", isRealItem);
}
