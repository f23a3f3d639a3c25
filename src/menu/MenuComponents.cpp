#include "menu/MenuComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

BRUMORA_COMPONENT(MenuComponents)

void MenuComponents::Fields(engine::FieldVisitor& v) {
  v("Settings", Settings);
}

void MenuComponents::Awake() {
  if (!menu_components) menu_components = this;
}
