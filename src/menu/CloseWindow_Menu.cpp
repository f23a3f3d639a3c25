#include "menu/CloseWindow_Menu.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/ui/ButtonAction.h"

BRUMORA_COMPONENT(CloseWindow_Menu)
BRUMORA_BUTTON_OPERATION(CloseWindow_Menu, CloseWindow)

void CloseWindow_Menu::CloseWindow() {
  entity()->SetActive(false);
}
