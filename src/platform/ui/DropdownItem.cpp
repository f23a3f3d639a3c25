/*
 * Passes a tap to the owning dropdown, or does nothing once that is gone.
 */
#include "platform/ui/DropdownItem.h"

#include "platform/ui/Dropdown.h"

namespace engine {

void DropdownItem::OnPointerClick(PointerEventData&) {
  if (Dropdown* d = owner.get()) d->Choose(index);
}

}  // namespace engine
