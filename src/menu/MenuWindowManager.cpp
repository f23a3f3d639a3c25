#include "menu/MenuWindowManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/ButtonAction.h"

BRUMORA_COMPONENT(MenuWindowManager)
BRUMORA_BUTTON_OPERATION(MenuWindowManager, OpenCreateWorldWindow)
BRUMORA_BUTTON_OPERATION(MenuWindowManager, OpenWorldSelector)
BRUMORA_BUTTON_OPERATION(MenuWindowManager, OpenCredits)

void MenuWindowManager::Fields(engine::FieldVisitor& v) {
  v("CreateWorldWindow", CreateWorldWindow);
  v("WorldSelector", WorldSelector);
  v("Credits", Credits);
}

void MenuWindowManager::OpenCreateWorldWindow() {
  if (CreateWorldWindow) CreateWorldWindow->SetActive(true);
}

void MenuWindowManager::OpenWorldSelector() {
  if (WorldSelector) WorldSelector->SetActive(true);
}

void MenuWindowManager::OpenCredits() {
  if (Credits) Credits->SetActive(true);
}
