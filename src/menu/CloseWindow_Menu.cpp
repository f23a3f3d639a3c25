#include "menu/CloseWindow_Menu.h"

#include "platform/core/Entity.h"

void CloseWindow_Menu::CloseWindow() {
  entity()->SetActive(false);
}
