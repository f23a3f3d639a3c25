/*
 * Passes color and raycastTarget to the visitor; stateTint is left out.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/FieldVisitor.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
  v("color", color);
  v("raycastTarget", raycastTarget);
}

}  // namespace engine
