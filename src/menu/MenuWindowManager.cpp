/*
 * Shows one of three menu windows by activating its entity. A window that is not set makes its
 * button do nothing, and opening one closes none of the others.
 */
#include "menu/MenuWindowManager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"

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
