/*
 * Toggles a window from a named button operation, which first has to find the manager that owns
 * the tapped button.
 */
#include "ui/SettingsManager.h"

#include "platform/core/Entity.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/ui/ButtonAction.h"

// The button's own tap, or a close control inside the window it opens.
void SettingsManager::RegisterButtonOperations() {
  engine::ButtonAction::RegisterOperation("SettingsManager.SettingClick", [](engine::Entity& e) {
    SettingsManager* manager = e.GetComponent<SettingsManager>();
    // The tapped entity's own manager wins; otherwise the first root with a match ends the search,
    // and within that root the last match is kept.
    for (const auto& root : e.scene()->roots()) {
      if (manager) break;
      for (SettingsManager* m : root->GetComponentsInChildren<SettingsManager>(true))
        if (m->SettingsWindow && e.IsChildOf(m->SettingsWindow.get())) manager = m;
    }
    if (manager) manager->SettingClick();
    // False when no manager was found, so nothing was toggled.
    return manager != nullptr;
  });
}

void SettingsManager::Fields(engine::FieldVisitor& v) {
  v("SettingsWindow", SettingsWindow);
}

void SettingsManager::SettingClick() {
  if (engine::Entity* window = SettingsWindow.get()) window->SetActive(!window->activeSelf());
}
