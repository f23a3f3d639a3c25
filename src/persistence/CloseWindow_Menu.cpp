/*
 * Closes a menu window by deactivating the entity this component sits on.
 */
#include "persistence/CloseWindow_Menu.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"

BRUMORA_COMPONENT(CloseWindow_Menu)

void CloseWindow_Menu::CloseWindow() {
  entity()->SetActive(false);
}
