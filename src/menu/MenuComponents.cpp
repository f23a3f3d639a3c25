/*
 * Registers the first instance to awake; later ones leave that registration in place while it is
 * set.
 */
#include "menu/MenuComponents.h"

#include "platform/core/FieldVisitor.h"

void MenuComponents::Fields(engine::FieldVisitor& v) {
  v("Settings", Settings);
}

void MenuComponents::Awake() {
  if (!menu_components) menu_components = this;
}
